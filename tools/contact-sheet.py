#!/usr/bin/env python3
"""Plays the play-throughs with a shot after every wait for a screen, a popup or open input, and after every pause of a
second or more, and tiles the shots.

    tools/contact-sheet.py OUT_DIR [PLAY...]      (default: every through.play)

Needs ImageMagick's montage. Each play gives OUT_DIR/NAME.png; the single shots stay in OUT_DIR/shots/.
"""
import concurrent.futures
import pathlib
import re
import subprocess
import sys

if len(sys.argv) < 2 or sys.argv[1].startswith("-"):
    sys.exit(__doc__.strip())  # an option is never taken for the folder to fill

root = pathlib.Path(__file__).resolve().parent.parent
out = pathlib.Path(sys.argv[1]).resolve()
plays = [pathlib.Path(p).resolve() for p in sys.argv[2:]] or sorted((root / "tests/plays").glob("*/through.play"))
arrival = re.compile(r"^until (not )?(scene|node|input|shown)\b")
pause = re.compile(r"^wait ([0-9.]+)$")
label_font = str(root / "build/assets/arial.ttf")  # the game's own text face: montage's default may not be installed


def worthy(line):
    waited = pause.match(line)
    return bool(arrival.match(line)) or (waited is not None and float(waited[1]) >= 1)


def sheet(play):
    name = f"{play.parent.name}-{play.stem}"
    shots = out / "shots" / name
    shots.mkdir(parents=True, exist_ok=True)
    lines, taken = [], []
    for number, line in enumerate(play.read_text().splitlines(), 1):
        lines.append(line)
        if worthy(line.strip()):
            taken.append(shots / f"{number:04d}.png")
            lines.append(f"shot {taken[-1]}")
    taken.append(shots / "9999.png")
    lines.append(f"shot {taken[-1]}")
    script = shots / "script.play"
    script.write_text("\n".join(lines) + "\n")
    run = subprocess.run([root / "build/larkspell-drive", script], capture_output=True, text=True, cwd=root)
    made = [str(s) for s in taken if s.exists()]
    if made:
        subprocess.run(["montage", *[a for s in made for a in ("-label", pathlib.Path(s).stem, s)], "-tile", "8x",
                        "-geometry", "288x384+4+4", "-font", label_font, "-pointsize", "14", out / f"{name}.png"],
                       check=True)
    return name, run.returncode, len(made), run.stderr.strip()[-300:]


with concurrent.futures.ThreadPoolExecutor(4) as pool:
    for name, code, count, err in pool.map(sheet, plays):
        print(f"{name}: {count} shots{'' if code == 0 else f', failed: {err}'}")
