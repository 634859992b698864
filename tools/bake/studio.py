"""Makes and shapes sound. Samples are arrays of floats at 44.1 kHz; stereo ones are interleaved."""
import math
import operator
import re
import tempfile
from array import array
from pathlib import Path

from oven import BakeError, cached, run

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
CEILING = -2  # dB. The encoder overshoots a little.


def _raw(channels):
    return "-t", "f32", "-r", RATE, "-c", channels


def _sox(where, *words, input=None):
    return array("f", run(where, "sox", "-R", "-V1", *words, input=input))


def read(where, wav, channels=1):
    return _sox(where, wav, *_raw(channels), "-")


def generated(where, chain):
    return _sox(where, "-r", RATE, "-n", *_raw(1), "-", *chain)


def treated(where, samples, chain):
    """Through a chain of sox effects, with room for those that add level."""
    if not chain:
        return samples
    return _sox(where, *_raw(1), "-", *_raw(1), "-", *chain, input=at_peak(samples, -12).tobytes())


def spoken(where, engine, pace, words):
    """The engine sets the pace itself, which is clearer than stretching its speech afterwards."""
    def speak(wav):
        if engine == "flite":
            run(where, "flite", "-voice", "rms", "--setf", f"duration_stretch={1 / pace}", "-t", words, "-o", wav)
        else:
            setup = f"(begin (voice_cmu_us_slt_arctic_hts) (set! hts_engine_params (cons '(\"-r\" {pace}) hts_engine_params)))"
            run(where, "text2wave", "-eval", setup, "-o", wav, input=words.encode())

    return read(where, cached((engine, pace, words), ".wav", speak))


def played(where, abc, channels=1):
    def play(wav):
        with tempfile.TemporaryDirectory() as scratch:
            score, midi, setup = (Path(scratch) / name for name in ("tune.abc", "tune.mid", "setup"))
            score.write_text(abc)
            report = run(where, "abc2midi", score, "-o", midi).decode()
            if complaint := re.search(r"(?:Error|Warning) in line-char [-\d]+ : (.*)", report):
                raise BakeError(where, f"abc2midi: {complaint[1]}")
            # Loaded like this, only the instruments that play are unpacked, which is ten times as fast.
            setup.write_text(f"load {SOUND_FONT} 0\n")
            run(where, "fluidsynth", "-niq", "-f", setup, "-o", "synth.default-soundfont=", "-o", "player.reset-synth=0",
                "-o", "synth.dynamic-sample-loading=1", "-C0", "-O", "float", "-r", RATE, "-F", wav, midi)

    if not SOUND_FONT.exists():
        raise BakeError(where, f"{SOUND_FONT.name} is not installed; ./play installs it")
    return read(where, cached(("played", abc), ".wav", play), channels)


def encode(where, samples, channels, mp3):
    wav = mp3.with_suffix(".wav")
    run(where, "sox", "-R", "-V1", *_raw(channels), "-", "-b", 16, wav, input=samples.tobytes())
    run(where, "lame", "--quiet", "-V", 3, "--resample", RATE / 1000, wav, mp3)


def count(seconds, channels=1):
    return round(seconds * RATE) * channels


def silence(length):
    return array("f", bytes(4 * length))


def _decibels(ratio):
    return 20 * math.log10(max(ratio, 1e-9))


def peak(samples):
    return _decibels(max(map(abs, samples), default=0))


def loudness(samples, channels=1):
    """In dB, of the loudest fifth of a second: near enough to what the ear goes by, for a click as for a sentence."""
    block = count(0.05, channels)
    energies = [math.hypot(*samples[at:at + block]) ** 2 for at in range(0, len(samples), block)]
    loudest = max((sum(energies[at:at + 4]) for at in range(len(energies))), default=0)
    return _decibels(math.sqrt(loudest / (4 * block)))


def amplified(samples, decibels):
    return array("f", map((10 ** (decibels / 20)).__mul__, samples))


def at_peak(samples, level):
    return amplified(samples, level - peak(samples))


def at_loudness(samples, level, channels=1, limiting=0):
    """As near to that loudness as it gets without clipping, when a limiter may take up to `limiting` dB off its
    peaks. What the limiter takes off the loudest part is made up again, so the sound reaches its level unless its
    peaks would need more than that."""
    most = CEILING + limiting - peak(samples)
    gain = min(level - loudness(samples, channels), most)
    if gain <= CEILING - peak(samples):
        return amplified(samples, gain)
    louder = limited(amplified(samples, gain), CEILING, channels)
    for _ in range(3):
        shortfall = level - loudness(louder, channels)
        if shortfall < 0.05 or gain >= most:
            break
        gain = min(gain + shortfall, most)
        louder = limited(amplified(samples, gain), CEILING, channels)
    return louder


def limited(samples, ceiling, channels=1):
    """Held under the ceiling by a gain that falls within 5 ms ahead of each peak and comes back over 100 ms after
    it, which the ear hears as loudness rather than as distortion."""
    limit = 10 ** (ceiling / 20)
    frames = [max(map(abs, samples[at:at + channels])) for at in range(0, len(samples), channels)]
    gains = [limit / max(value, limit) for value in frames]
    fall, rise = 1 / count(0.005), 1 / count(0.1)
    for at in range(len(gains) - 2, -1, -1):
        gains[at] = min(gains[at], gains[at + 1] + fall)
    for at in range(1, len(gains)):
        gains[at] = min(gains[at], gains[at - 1] + rise)
    return array("f", (value * gains[at // channels] for at, value in enumerate(samples)))


def mixed(layers):
    """Layers are (first sample, samples)."""
    mix = silence(max(start + len(samples) for start, samples in layers))
    for start, samples in layers:
        end = start + len(samples)
        mix[start:end] = array("f", map(operator.add, mix[start:end], samples))
    return mix


HUSH = 46  # dB under a sound's peak: what stays below it at either end is cut off


def trimmed(samples, channels=1, start=True, end=HUSH):
    """Without the hush at its end, and at its start unless that is meant. A sound that trails off into a breath or
    a hiss may be cut where it falls `end` dB under its peak instead."""
    floors = (10 ** ((peak(samples) - depth) / 20) for depth in (HUSH, end))
    first, last = (next((at for at, value in enumerate(run_of) if abs(value) > floor), 0) // channels * channels
                   for run_of, floor in zip((samples, reversed(samples)), floors))
    return samples[first if start else 0:len(samples) - last]


def faded(samples, rise, fall):
    """By quarter sines, so that a rise laid over a fall keeps its power."""
    samples = samples[:]
    for length, origin, step in ((rise, 0, 1), (fall, -1, -1)):
        length = min(length, len(samples) // 2)
        for at in range(length):
            samples[origin + at * step] *= math.sin(at / length * math.pi / 2)
    return samples


def folded(samples, length):
    """One round of a loop: whatever rings on past its end is heard at its start."""
    return mixed([(0, silence(length)), *((0, samples[at:at + length]) for at in range(0, len(samples), length))])
