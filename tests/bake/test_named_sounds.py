"""The table of the sounds that each of the game's sources names."""
import runpy
import tempfile
import types
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The tool's file name has a dash, so it is run as a script would be rather than imported.
named_sounds = types.SimpleNamespace(**runpy.run_path(str(ROOT / "tools" / "named-sounds.py")))


class NamedSounds(unittest.TestCase):
    def test_names_are_baked_sounds_with_any_number_for_braces_and_no_music(self):
        with tempfile.TemporaryDirectory() as folder:
            classes, assets = Path(folder, "Classes"), Path(folder, "assets")
            (classes / "salon").mkdir(parents=True)
            assets.mkdir()
            (assets / "salon.voices").write_text("Well done.mp3 = well done.mp3 | her | Well done!\n")
            (assets / "salon.effects").write_text("Snip 1.mp3 | hit claves\nSnip 2.mp3 | hit claves\n"
                                                  "Snap.mp3 | hit claves\nTap.mp3 | hit claves\n")
            (assets / "music.abc").write_text("X:1\nT:tune.mp3\nN:loop 2s\n\nX:2\nT:jingle.mp3\n")
            (classes / "salon" / "Nails.cpp").write_text(
                'playEffect(format("Snip {}.mp3", n)); playEffect("well done.mp3"); playEffect("gone.mp3");\n'
                'playMusic("tune.mp3"); playEffect("jingle.mp3"); const char* tap = "Tap" ".mp3";\n')
            (classes / "Quiet.h").write_text("// no sound here\n")
            (classes / "Tune.cpp").write_text('loopEffect("tune.mp3", *this);\n')

            table = named_sounds.table(classes, assets)
        self.assertIn('{"salon/Nails.cpp", {"Snip 1.mp3", "Snip 2.mp3", "jingle.mp3", "well done.mp3"}},', table)
        self.assertNotIn("Quiet.h", table)
        self.assertNotIn("Tune.cpp", table)


if __name__ == "__main__":
    unittest.main()
