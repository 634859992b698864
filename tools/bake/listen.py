"""What can be known of a sound without ears: its measures, its spectrogram, and the words that a recogniser finds in it."""
import base64
import difflib
import re
from xml.sax.saxutils import escape

import sounds
import studio
from oven import cached, rows, run, side_by_side
from svg import rendered

WIDTH, HEIGHT, COLUMNS = 280, 129, 5


LEVEL_SLACK = 1  # dB that a baked sound may differ from its kind's loudness: the encoder moves it a little


def report(files, sources, words=True):
    """Prints a line a sound, and gives the exit status: 1 if any has a fault. The recogniser is slow, so `words` may
    leave it out."""
    scripts = {cells[0].split(" = ")[0]: cells[2] for source in sources if source.suffix == ".voices"
               for _, cells in rows(source, 3, 4)} if words else {}
    wanted = {name: want for source in sources for name, want in sounds.wanted(source).items()}
    results = side_by_side(lambda sound: _examined(*sound, wanted.get(sound[0], sounds.Wanted(None)),
                                                   scripts.get(sound[0])), _distinct(files))
    print("seconds  loudness   peak")
    for line, _ in results:
        print(line)
    return int(any(faulty for _, faulty in results))


def _distinct(files):
    """(first name, file), once for a file of several names."""
    names = {}
    for name, file in files.items():
        names.setdefault(file, name)
    return [(name, file) for file, name in names.items()]


def _decoded(name, mp3):
    return cached(("decoded", mp3.name), ".wav", lambda wav: run(name, "lame", "--quiet", "--decode", mp3, wav))


def _examined(name, mp3, wanted, script):
    samples = studio.read(name, _decoded(name, mp3), wanted.channels)
    loudness, peak = studio.loudness(samples, wanted.channels), studio.peak(samples)
    silent = loudness <= -70
    level = wanted.loudness
    faults = {"CLIPPED": peak > -0.1, "CLICKS": _clicks(samples[::wanted.channels]),
              "SILENT": silent and level is not None,
              f"OFF ITS LEVEL OF {level}": level is not None and not silent and abs(loudness - level) > LEVEL_SLACK}
    faults = [fault for fault, found in faults.items() if found]
    remarks = ["silent"] if silent and not faults else []
    if script and _likeness(script, heard := _heard(name, mp3)) < 0.7:
        remarks.append(f'heard as "{heard}"')
    return f"{len(samples) / studio.RATE / wanted.channels:7.2f} {loudness:9.1f} {peak:6.1f}  {name}  " \
           f"{' '.join(faults + remarks)}", bool(faults)


def _clicks(samples):
    """Whether going from its end to its start is a larger step than any near them."""
    near = min(200, len(samples) // 2)
    steps = [abs(samples[at] - samples[at - 1]) for at in range(-near, near) if at]
    return len(samples) > 1 and abs(samples[0] - samples[-1]) > max(0.02, 1.5 * max(steps, default=0))


def _heard(name, mp3):
    def recognise(text):
        wav = text.with_suffix(".wav")
        run(name, "sox", "-R", _decoded(name, mp3), "-r", 16000, wav, "pad", 0.3, 0.3)
        text.write_bytes(run(name, "pocketsphinx_continuous", "-infile", wav, "-logfn", "/dev/null"))

    return " ".join(cached(("heard", mp3.name), ".txt", recognise).read_text().split())


def _likeness(*texts):
    return difflib.SequenceMatcher(None, *(re.sub(r"[^a-z]", "", text.lower()) for text in texts), autojunk=False).ratio()


def spectra(files):
    """One picture of them all: each from its start to its end, and up to 11 kHz."""
    cells = side_by_side(lambda numbered: _spectrum(numbered[0], *numbered[1]), enumerate(_distinct(files)))
    height = -(-len(cells) // COLUMNS) * (HEIGHT + 20)
    return rendered("spectra", f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * (WIDTH + 6)}" height="{height}">'
                               f'<rect width="100%" height="100%" fill="#555060"/>{"".join(cells)}</svg>')


def _spectrum(index, name, mp3):
    png = run(name, "sox", _decoded(name, mp3), "-n", "channels", 1, "rate", 22050,
              "spectrogram", "-r", "-x", WIDTH, "-y", HEIGHT, "-z", 70, "-Z", -10, "-o", "-")
    x, y = index % COLUMNS * (WIDTH + 6), index // COLUMNS * (HEIGHT + 20)
    return (f'<image x="{x}" y="{y}" width="{WIDTH}" height="{HEIGHT}" preserveAspectRatio="none" '
            f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<text x="{x}" y="{y + HEIGHT + 13}" font-family="Andika" font-size="12" fill="#fff">{escape(name)}</text>')
