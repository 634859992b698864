"""Voices, effects and tunes become MP3 files. See docs/sound.md."""
import functools
import hashlib
import re
from dataclasses import dataclass
from pathlib import Path

import studio
from oven import BakeError, asset, cached, names_in, rows
from studio import RATE, count

VOICE_LEVEL, EFFECT_LEVEL, MUSIC_LEVEL = -14, -19, -23
FASTEST_SPEECH = 1.35
LIMITING = 6  # dB at most that a limiter takes off a sound's peaks to bring it to its kind's loudness
SEAM = 0.1  # seconds by which a steady loop overlaps itself

# The engine, its pace, the sox effects that make its voice somebody's own (raised further, hers loses its clearness),
# and how far under its peak a line may trail off before its end is cut. His engine breathes out after his last word,
# which is heard as a word more ("now, huh"); his last consonants are far louder than that breath.
SPEAKERS = {
    "narrator": ("festival", 0.95, "highpass 70", studio.HUSH),
    "her": ("festival", 0.93, "speed 1.04 highpass 70", studio.HUSH),
    "him": ("flite", 1, "speed 1.05 highpass 70 treble 3", 30),
}
EVEN_SPEECH = "compand 0.004,0.08 6:-70,-70,-45,-40,-12,-18 0 -20 0.004"

# General MIDI programs, counted from 0, and keys of its drum kit. Any other is asked for by its number.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bells": 14, "guitar": 24, "bass": 32, "violin": 40, "cello": 42, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "choir": 52, "oohs": 53, "trumpet": 56, "trombone": 57, "tuba": 58, "mutedtrumpet": 59, "horn": 60,
    "bassoon": 70, "clarinet": 71, "flute": 73, "bottle": 76, "whistle": 78, "ocarina": 79, "kalimba": 108,
    "tinkle": 112, "steeldrum": 114, "woodblock": 115, "fretnoise": 120, "breath": 121, "seashore": 122, "bird": 123,
    "telephone": 124, "helicopter": 125, "applause": 126,
}
DRUMS = {
    "slap": 28, "click": 33, "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hihat": 42, "tom": 45, "crash": 49,
    "ridebell": 53, "tambourine": 54, "cowbell": 56, "bongo": 60, "conga": 63, "agogo": 67, "cabasa": 69, "maracas": 70,
    "guiro": 74, "claves": 75, "block": 76, "lowblock": 77, "cuica": 78, "mutedtriangle": 80, "triangle": 81,
    "shaker": 82, "jingle": 83, "belltree": 84, "castanets": 85,
}
PHRASE = "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI nobeataccents\n{setup}\n{notes}\n"

NUMBER = r"(\d*\.?\d+)"
LAYER = re.compile(rf"(?:@{NUMBER} +)?(?:([-+][\d.]+)dB +)?(?:(\d+)x{NUMBER} +)?([\w-]+)([^>]*)(?:>(.*))?")
OPTIONS = re.compile(rf"(loop)? *(?:{NUMBER}s)? *(?:([-+][\d.]+)dB)?")

# A change to the way in which sound is made bakes it again.
METHOD = hashlib.sha256(Path(__file__).read_bytes() + Path(studio.__file__).read_bytes()).hexdigest()


@dataclass(frozen=True)
class Layer:
    offset: float
    gain: float
    times: int
    period: float
    kind: str
    source: str | tuple  # the words after its kind, or the layers of a named recipe
    effects: str


@dataclass(frozen=True)
class Options:
    loop: bool = False
    seconds: float = 0
    gain: float = 0


def voices(source, _):
    for where, (names, speaker, words, *longest) in rows(source, 3, 4):
        if longest and not re.fullmatch(NUMBER, longest[0]):
            raise BakeError(where, f'"{longest[0]}" should be a number of seconds')
        yield _job(where, names, _voice, _speaker(where, speaker), words, *map(float, longest))


def effects(source, drawings):
    recipes = {**_common_recipes(drawings.folder), **_recipes(source)}
    for where, (names, recipe, *options) in rows(source, 2, 3):
        if names.endswith(".mp3"):
            yield _job(where, names, _effect, _layers(where, recipe, recipes), _options(where, *options))


def tunes(source, _):
    for where, names, options, abc in _tunes(source):
        if options.loop and not options.seconds:
            raise BakeError(where, 'a looping tune says how long it is: "N:loop 32s"')
        yield _job(where, names, _tune, abc, options, channels=2)


def _tunes(source):
    """(where, names, options, the tune) of each tune in the file."""
    text = source.read_text()
    for tune in re.finditer(r"(?ms)^X:.*?(?=^X:|\Z)", text):
        where = "{}:{}".format(source, text.count("\n", 0, tune.start()) + 1)
        fields = dict(re.findall(r"(?m)^([TN]): *(.*?) *$", tune[0]))
        yield where, fields.get("T", ""), _options(where, fields.get("N", "")), tune[0]


@dataclass(frozen=True)
class Wanted:
    """What a baked sound should measure: its loudness, or None for one that is meant to be silent."""
    loudness: float | None
    channels: int = 1


def wanted(source):
    """{file name: Wanted} for the sounds of a table or a tune file."""
    if source.suffix == ".voices":
        made = ((names, Wanted(VOICE_LEVEL)) for _, (names, *_) in rows(source, 3, 4))
    elif source.suffix == ".effects":
        made = ((names, Wanted(None if recipe == "silence" else EFFECT_LEVEL + _options(where, *options).gain))
                for where, (names, recipe, *options) in rows(source, 2, 3) if names.endswith(".mp3"))
    elif source.suffix == ".abc":
        made = ((names, Wanted(_tune_level(options) + options.gain, 2))
                for _, names, options, _ in _tunes(source))
    else:
        made = ()
    return {name: want for names, want in made for name in names_in(names)}


def _job(where, names, make, *inputs, channels=1):
    if not names.endswith(".mp3"):
        raise BakeError(where, f'"{names}" should be the name of an MP3 file')
    return asset(where, names, lambda: cached((METHOD, make.__name__, inputs), ".mp3",
                                              lambda mp3: studio.encode(where, make(where, *inputs), channels, mp3)))


def _speaker(where, name):
    if name not in SPEAKERS:
        raise BakeError(where, f'unknown speaker "{name}"')
    return SPEAKERS[name]


def _options(where, text=""):
    if not (found := OPTIONS.fullmatch(text)):
        raise BakeError(where, f'cannot read the options "{text}"; they go like "loop 2s -3dB"')
    return Options(bool(found[1]), float(found[2] or 0), float(found[3] or 0))


def _recipes(source):
    """{name: (where, recipe)} of the rows that make no file."""
    recipes = {}
    for where, (name, recipe, *options) in rows(source, 2, 3):
        if name.endswith(".mp3"):
            continue
        if name in recipes or options or not re.fullmatch(r"[\w-]+", name):
            raise BakeError(where, f'"{name}" is no MP3 file, so it should be one new word with a recipe and no options')
        recipes[name] = where, recipe
    return recipes


@functools.cache
def _common_recipes(folder):
    return {name: row for table in sorted(folder.glob("common/*.effects")) for name, row in _recipes(table).items()}


def _layers(where, recipe, recipes):
    return tuple(_layer(where, text.strip(), recipes) for text in recipe.split(";"))


def _layer(where, text, recipes):
    if not (found := LAYER.fullmatch(text)):
        raise BakeError(where, f'cannot read the layer "{text}"')
    offset, gain, times, period, kind, source, chain = (part.strip() for part in found.groups(""))
    if kind not in SOURCES:
        if kind not in recipes or source:
            raise BakeError(where, f'no recipe is called "{f"{kind} {source}".strip()}"')
        others = {name: row for name, row in recipes.items() if name != kind}  # so that none can reach itself
        kind, source = "recipe", _layers(*recipes[kind], others)
    return Layer(float(offset or 0), float(gain or 0), int(times or 1), float(period or 0), kind, source, chain)


def _voice(where, speaker, words, longest=None):
    samples = _speech(where, speaker, words)
    if longest and len(samples) > count(longest):
        haste = len(samples) / count(longest)
        if haste > FASTEST_SPEECH:
            raise BakeError(where, f"the line takes {len(samples) / RATE:.1f} s and has only {longest:g}; use fewer words")
        samples = studio.treated(where, samples, ["tempo", "-s", haste])[:count(longest)]
    return _finished(where, samples, Options(), VOICE_LEVEL)


def _effect(where, layers, options):
    if [layer.kind for layer in layers] == ["silence"]:
        return studio.silence(count(options.seconds or 0.1))
    return _finished(where, _mix(where, layers), options, EFFECT_LEVEL)


def _tune(where, abc, options):
    return _finished(where, studio.played(where, abc, 2), options, _tune_level(options), 2)


def _tune_level(options):
    return MUSIC_LEVEL if options.loop else EFFECT_LEVEL


def _finished(where, samples, options, level, channels=1):
    if studio.peak(samples) < -80:
        raise BakeError(where, "the sound is silent")
    length, seam = count(options.seconds, channels), count(SEAM, channels)
    if options.loop and length:
        samples = studio.folded(samples, length)
    elif options.loop:
        if len(samples) < 2 * seam:
            raise BakeError(where, 'so short a loop says how often it comes round: "loop 0.5s"')
        samples = studio.folded(studio.faded(samples, seam, seam), len(samples) - seam)
    else:
        samples = studio.trimmed(samples, channels, start=False)
        fall = min(length // 3, count(0.4, channels)) if 0 < length < len(samples) else count(0.01, channels)
        samples = studio.faded(samples[:length or None], count(0.001, channels), fall)
    return studio.at_loudness(samples, level + options.gain, channels, LIMITING)


def _mix(where, layers):
    """Each layer is first brought to one loudness, so that its gain says how it stands to the others."""
    placed = []
    for layer in layers:
        samples = studio.treated(where, SOURCES.get(layer.kind, _mix)(where, layer.source), layer.effects.split())
        if studio.peak(samples) < -80:
            raise BakeError(where, f'the layer "{layer.kind}" is silent')
        samples = studio.at_loudness(studio.faded(samples, count(0.0005), count(0.003)), EFFECT_LEVEL)
        samples = studio.amplified(samples, layer.gain)
        placed += [(count(layer.offset + turn * layer.period), samples) for turn in range(layer.times)]
    return studio.at_peak(studio.mixed(placed), -12)


def _speech(where, speaker, words):
    engine, pace, manner, trail = speaker
    if not re.search(r"\w", words):
        raise BakeError(where, "there are no words to say")
    speech = studio.spoken(where, engine, pace, words)
    return studio.trimmed(studio.treated(where, speech, f"{manner} {EVEN_SPEECH}".split()), end=trail)


def _say(where, source):
    speaker, _, words = source.partition(" ")
    return _speech(where, _speaker(where, speaker), words)


def _play(where, source):
    instrument, _, notes = source.partition(" ")
    setup = f"%%MIDI program {_midi_number(where, instrument, INSTRUMENTS)}"
    return studio.trimmed(studio.played(where, PHRASE.format(setup=setup, notes=notes)))


def _hit(where, drum):
    setup = f"%%MIDI channel 10\n%%MIDI program 0\n%%MIDI transpose {_midi_number(where, drum, DRUMS) - 60}"
    return studio.trimmed(studio.played(where, PHRASE.format(setup=setup, notes="C16")))


def _midi_number(where, name, table):
    if name not in table and not name.isdigit():
        raise BakeError(where, f'unknown instrument "{name}"')
    return table[name] if name in table else int(name)


SOURCES = {
    "synth": lambda where, source: studio.generated(where, ["synth", *source.split()]),
    "play": _play,
    "hit": _hit,
    "say": _say,
    "silence": lambda *_: studio.silence(0),
}
