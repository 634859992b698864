"""Runs the baker on small folders of sources, each with a cache of its own."""
import array
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as xml
from pathlib import Path
from unittest import mock

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake"
RATE = 44100

sys.path.insert(0, str(BAKER))
import listen  # noqa: E402
import oven  # noqa: E402
import sounds  # noqa: E402
import studio  # noqa: E402

DOT = '<circle r="8" fill="red"/>'
BEEP = "synth 0.2 sine 440"
TUNE = "X:1\nT:tune.mp3\nN:{options}\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n%%MIDI program 12\n{bars}\n"


def sheet(*groups):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -20 40 40">{"".join(groups)}</svg>'


def picture(name, drawing=DOT):
    return f'<g data-file="{name}" data-size="20 20">{drawing}</g>'


def rig(keys):
    return {"doll.rig.svg": sheet(f'<g data-bone="head" data-pivot="0 0"><g data-slot="face">{DOT}</g></g>'),
            "doll.keys.json": keys}


def decibels(samples):
    return 20 * math.log10(math.hypot(*samples) / math.sqrt(len(samples)))


class Bakery(unittest.TestCase):
    def setUp(self):
        self.start_afresh()

    def start_afresh(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def run_baker(self, sources, path=os.environ["PATH"], cache=None):
        for name, text in sources.items():
            (self.folder / "assets" / name).parent.mkdir(parents=True, exist_ok=True)
            (self.folder / "assets" / name).write_text(text)
        return subprocess.run([sys.executable, BAKER, "--assets", "assets", "--out", self.out], cwd=self.folder,
                              env={**os.environ, "XDG_CACHE_HOME": str(cache or self.folder), "PATH": path},
                              capture_output=True, text=True)

    def bake(self, sources, **options):
        done = self.run_baker(sources, **options)
        self.assertEqual(done.returncode, 0, done.stderr)

    def baked(self):
        return {file.relative_to(self.out).as_posix(): file.read_bytes()
                for file in self.out.rglob("*") if file.is_file()}

    def heard(self, name):
        wav = subprocess.check_output(["lame", "--quiet", "--decode", self.out / name, "-"])
        raw = subprocess.check_output(["sox", "-V1", "-t", "wav", "-", "-t", "f32", "-c", "1", "-"], input=wav)
        return array.array("f", raw)


class BadSources(Bakery):
    # What is wrong: (the sources, what the message must hold)
    CASES = {
        "garbled sheet": ({"a.svg": "<svg>\n<g></svg>"}, ["a.svg", "line 2"]),
        "picture without a size": ({"a.svg": sheet(f'<g data-file="a.png">{DOT}</g>')}, ["a.svg", "a.png", "data-box"]),
        "empty picture": ({"a.svg": sheet(picture("a.png", '<circle cx="99" r="8"/>'))}, ["a.svg", "a.png", "empty"]),
        "icon that is not square": ({"a.svg": sheet(f'<g data-file="a.png" data-size="20 10" data-icon="a">{DOT}</g>')},
                                    ["a.svg", "a.png", "square"]),
        "unknown drawing": ({"a.svg": sheet(picture("a.png", '<use href="#tulip"/>'))}, ["a.svg", "tulip"]),
        "two pictures of one name": ({"a.svg": sheet(picture("x.png")), "b.svg": sheet(picture("y.png = x.png"))},
                                     ["a.svg", "b.svg", "x.png"]),
        "unknown bone": (rig('{"Nod": {"bones": {"neck": {"rotate": [[1, 5]]}}}}'), ["doll.keys.json", "Nod", 'bone "neck"']),
        "unknown slot": (rig('{"Nod": {"slots": {"lids": {"alpha": [[1, 0]]}}}}'), ["doll.keys.json", "Nod", 'slot "lids"']),
        "unknown slot followed": ({**rig("{}"), "doll.rig.svg": sheet(f'<g data-slot="sleeve" data-follows="coat">{DOT}</g>')},
                                  ["doll.rig.svg", "sleeve", "coat"]),
        "garbled keys": (rig('{"Nod": '), ["doll.keys.json", "line 1"]),
        "unknown particle key": ({"a.plist": "<plist><dict><key>sped</key><string>1</string></dict></plist>"},
                                 ["a.plist", "sped"]),
        "text given twice": ({"a.texts": "Hello | Hi\nHello | Ho"}, ["a.texts:2", "Hello"]),
        "missing font": ({"a.fonts": "a.ttf | No Such Family | Bold"}, ["a.fonts:1", "No Such Family"]),
        "short row": ({"a.voices": "# a comment\na.mp3 | him"}, ["a.voices:2", "2 cells"]),
        "unknown speaker": ({"a.voices": "a.mp3 | parrot | Hello"}, ["a.voices:1", "parrot"]),
        "line too long": ({"a.voices": "a.mp3 | him | This will never fit in time. | 0.5"}, ["a.voices:1", "fewer words"]),
        "unknown recipe": ({"a.effects": f"a.mp3 | {BEEP}; kaboom"}, ["a.effects:1", "kaboom"]),
        "recipe that uses itself": ({"a.effects": "ping | pong\npong | ping\na.mp3 | ping"}, ["a.effects:2", "ping"]),
        "unknown sox effect": ({"a.effects": f"a.mp3 | {BEEP} > wobble 3"}, ["a.effects:1", "sox"]),
        "unknown instrument": ({"a.effects": "a.mp3 | play kazoo ceg"}, ["a.effects:1", "kazoo"]),
        "unmeant silence": ({"a.effects": f"a.mp3 | {BEEP} vol 0"}, ["a.effects:1", "silent"]),
        "garbled options": ({"a.effects": f"a.mp3 | {BEEP} | forever"}, ["a.effects:1", "forever"]),
        "two sounds of one name": ({"a.effects": f"x.mp3 | {BEEP}", "b.voices": "x.mp3 | him | Hello"},
                                   ["a.effects:1", "b.voices:1", "x.mp3"]),
        "short bar": ({"a.abc": TUNE.format(options="", bars="CEG | CE | CEG | c3 |")}, ["a.abc:1", "Bar"]),
        "loop of no length": ({"a.abc": TUNE.format(options="loop", bars="CEG |")}, ["a.abc:1", "how long"]),
    }

    def test_each_stops_the_bake_with_its_place_and_reason(self):
        for fault, (sources, wanted) in self.CASES.items():
            with self.subTest(fault):
                self.start_afresh()
                done = self.run_baker(sources)
                self.assertEqual(done.returncode, 1)
                self.assertTrue(done.stderr.startswith("bake: "), done.stderr)
                for words in wanted:
                    self.assertIn(words, done.stderr)
                self.assertFalse(self.out.exists())


class Rebaking(Bakery):
    SOURCES = {
        "common/shapes.svg": sheet('<defs><circle id="dot" r="8" fill="red"/></defs>'),
        "a.svg": sheet(picture("shared.png", '<use href="#dot"/>'), picture("own.png", '<circle r="5"/>')),
        "common/recipes.effects": "hiss | synth 0.2 pinknoise",
        "a.effects": "hiss.mp3 | hiss; play marimba c",
        "a.voices": "hello.mp3 | her | Hello\nhi.mp3 | him | Hi",
        "a.abc": TUNE.format(options="", bars="CEG |"),
        **rig('{"Nod": {"bones": {"head": {"rotate": [[1, 5]]}}}}'),
    }

    def test_a_second_bake_runs_no_program_and_writes_no_file(self):
        def times():
            return {file.name: file.stat().st_mtime_ns for file in self.out.iterdir()}

        self.bake(self.SOURCES)
        before = times()
        self.bake({}, path="")
        self.assertEqual(times(), before)

    def test_an_empty_cache_gives_the_same_files(self):
        self.bake(self.SOURCES)
        first = self.baked()
        self.start_afresh()
        self.bake(self.SOURCES)
        self.assertEqual([name for name, data in self.baked().items() if data != first[name]], [])

    def test_a_change_to_what_is_shared_reaches_its_users_and_a_dropped_name_goes(self):
        self.bake(self.SOURCES)
        before = self.baked()
        self.bake({"common/shapes.svg": self.SOURCES["common/shapes.svg"].replace("red", "blue"),
                   "common/recipes.effects": "hiss | synth 0.3 whitenoise", "a.voices": "hello.mp3 | her | Hello"})
        after = self.baked()
        self.assertEqual({name for name in after if after[name] != before[name]},
                         {"shared.png", "hiss.mp3", "index.json"})
        self.assertEqual(before.keys() - after.keys(), {"hi.mp3"})
        self.assertEqual(json.loads(after["index.json"]), sorted(after.keys() - {"index.json"}))


class Cache(Bakery):
    def test_a_cache_folder_that_cannot_be_written_gives_way_to_one_beside_the_baked_files(self):
        # Nobody can make a folder inside a file, not even root, who may write anywhere else.
        (self.folder / "file").touch()
        unwritable = self.folder / "file" / "cache"
        done = self.run_baker({"a.svg": sheet(picture("a.png"))}, cache=unwritable)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr.splitlines(), [f"bake: {unwritable}/larkspell/bake cannot be written (Not a directory),"
                                                    f" so the cache is in {self.folder / 'bake-cache'}"])
        self.assertIn("a.png", self.baked())
        self.assertTrue(list((self.folder / "bake-cache").rglob("*.png")))


class Results(Bakery):
    def test_a_stretched_picture_is_baked_taller_under_each_of_its_names(self):
        self.bake({"a.svg": sheet(f'<g data-stretch="1 1.25">{picture("a.png = A .png")}</g>')})
        for name in ("a.png", "A .png"):
            self.assertEqual(struct.unpack(">II", self.baked()[name][16:24]), (20, 25))

    def test_an_icon_is_baked_at_each_size_that_desktops_look_for_and_as_a_drawing(self):
        self.bake({"a.svg": sheet(f'<g data-file="icon.png" data-size="20 20" data-icon="game" display="none">{DOT}</g>')})
        baked = self.baked()
        self.assertEqual(struct.unpack(">II", baked["icon.png"][16:24]), (20, 20))
        for side in (16, 32, 48, 64, 128, 256, 512):
            self.assertEqual(struct.unpack(">II", baked[f"hicolor/{side}x{side}/apps/game.png"][16:24]), (side, side))
        drawing = xml.fromstring(baked["hicolor/scalable/apps/game.svg"])
        self.assertEqual(drawing.get("viewBox"), "-10 -10 20 20")
        self.assertEqual(drawing.find(".//{*}circle").get("fill"), "red")
        # The icons are installed apart from the game's assets, so the index that the game checks at start omits them.
        self.assertEqual(json.loads(baked["index.json"]), ["MultiLanguage.plist", "icon.png"])

    def test_effects_are_equally_loud_unless_told_and_never_clip(self):
        self.bake({"a.effects": f"loud.mp3 | {BEEP}; {BEEP}\nfaint.mp3 | {BEEP} gain -40\nsoft.mp3 | {BEEP} | -6dB\n"
                                "spike.mp3 | synth 0.003 whitenoise"})
        loud, faint, soft = (decibels(self.heard(name)) for name in ("loud.mp3", "faint.mp3", "soft.mp3"))
        self.assertAlmostEqual(loud, faint, delta=0.5)
        self.assertAlmostEqual(loud - 6, soft, delta=0.5)
        self.assertLess(max(map(abs, self.heard("spike.mp3"))), 0.99)

    def test_sounds_keep_to_their_times(self):
        self.bake({"a.voices": "free.mp3 | him | Put it in the bowl.\nhurried.mp3 | him | Put it in the bowl. | 1.2",
                   "a.effects": f"cut.mp3 | synth 2 sine 440 | 0.4s\nthrice.mp3 | @0.1 3x0.5 {BEEP}\nrhythm.mp3 | {BEEP} | loop 1s",
                   "a.abc": TUNE.format(options="loop 2s", bars="CEG | c3 |")})
        self.assertGreater(len(self.heard("free.mp3")) / RATE, 1.25)
        for name, seconds in {"hurried.mp3": 1.2, "cut.mp3": 0.4, "thrice.mp3": 1.3, "rhythm.mp3": 1, "tune.mp3": 2}.items():
            self.assertAlmostEqual(len(self.heard(name)) / RATE, seconds, delta=0.02, msg=name)

    def test_his_lines_end_on_their_last_word_and_not_on_the_breath_after_it(self):
        # His engine breathes out for a tenth of a second after a line, some 35 dB under its peak, which is heard as
        # a word more. The narrator's last "t", as faint as that breath, is not cut with it.
        self.bake({"a.voices": "cool.mp3 | him | Super, cool!\nfit.mp3 | narrator | Choose the perfect fit."})
        cool, fit = self.heard("cool.mp3"), self.heard("fit.mp3")
        last = cool[-round(0.04 * RATE):-round(0.01 * RATE)]
        self.assertGreater(studio.peak(last), studio.peak(cool) - 30)
        self.assertLess(studio.peak(fit[-round(0.04 * RATE):]), studio.peak(fit) - 30)

    def test_a_loop_joins_without_a_click_or_a_gap(self):
        # Cut at any place but the right one, a hum of this pitch would jump.
        self.bake({"a.effects": "hum.mp3 | synth 0.61 sine 102.5 | loop"})
        hum = self.heard("hum.mp3")
        steepest = max(abs(later - earlier) for earlier, later in zip(hum, hum[1:]))
        self.assertLess(abs(hum[0] - hum[-1]), 3 * steepest)
        self.assertAlmostEqual(decibels(hum[-400:] + hum[:400]), decibels(hum), delta=2)


class Limiting(unittest.TestCase):
    @staticmethod
    def spiky(spike):
        """A soft hum with a sharp tick every tenth of a second: its peaks are far above its loudness."""
        hum = [0.01 * math.sin(at / 20) for at in range(RATE)]
        for at in range(0, RATE, RATE // 10):
            hum[at] = spike
        return array.array("f", hum)

    def test_a_sound_whose_peaks_would_clip_still_reaches_its_level(self):
        louder = studio.at_loudness(self.spiky(0.04), -14, limiting=6)
        self.assertAlmostEqual(studio.loudness(louder), -14, delta=0.1)
        self.assertLessEqual(studio.peak(louder), studio.CEILING + 0.01)

    def test_the_limiter_takes_no_more_than_it_may_and_leaves_a_sound_alone_that_needs_none(self):
        self.assertAlmostEqual(studio.peak(studio.at_loudness(self.spiky(1), -14, limiting=6)), studio.CEILING,
                               delta=0.01)
        self.assertLess(studio.loudness(studio.at_loudness(self.spiky(1), -14, limiting=6)), -15)
        quiet = self.spiky(0.02)
        self.assertEqual(studio.at_loudness(quiet, -30, limiting=6), studio.amplified(quiet, -30 - studio.loudness(quiet)))


class SoundCheck(Bakery):
    def examined(self, synth, wanted):
        """The check's verdict on a sound made straight by sox and lame, as the baker would not make it."""
        wav, mp3 = self.folder / "made.wav", self.folder / f"{synth}.mp3"
        subprocess.run(["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", wav, "synth", *synth.split()], check=True)
        subprocess.run(["lame", "--quiet", "-V", "3", wav, mp3], check=True)
        with mock.patch.object(oven, "CACHE", self.folder / "cache"):
            return listen._examined(mp3.name, mp3, sounds.Wanted(wanted), None)

    def test_it_finds_a_sound_that_is_clipped_silent_clicking_or_off_its_level(self):
        faults = {"0.5 square 440 gain 3": (-19, "CLIPPED"), "0.5 sine 440 gain -120": (-19, "SILENT"),
                  "0.5 sine 440 gain -30": (-19, "OFF ITS LEVEL OF -19"), "0.5025 sine 100 gain -12": (None, "CLICKS")}
        for synth, (wanted, fault) in faults.items():
            with self.subTest(synth):
                line, faulty = self.examined(synth, wanted)
                self.assertTrue(faulty)
                self.assertIn(fault, line)

        for synth, wanted in {"0.5 sine 440 gain -16": -19, "0.003 whitenoise gain -20": None}.items():
            with self.subTest(synth):
                self.assertFalse(self.examined(synth, wanted)[1])

    def test_a_bake_passes_it_and_so_does_a_sound_far_shorter_than_its_window(self):
        self.bake({"a.effects": f"tick.mp3 | synth 0.005 sine 2000 | -6dB\nbeep.mp3 | {BEEP}\nhush.mp3 | silence",
                   "a.voices": "cake.mp3 | him | Wow, the cake is ready! I am sure this cake will make the night memorable.",
                   "a.abc": TUNE.format(options="", bars="CEG |")})
        done = subprocess.run([sys.executable, BAKER, "--assets", "assets", "--listen", "assets", "--no-words"],
                              cwd=self.folder, env={**os.environ, "XDG_CACHE_HOME": str(self.folder)},
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        for name in ("tick.mp3", "beep.mp3", "hush.mp3", "cake.mp3", "tune.mp3"):
            self.assertIn(name, done.stdout)
