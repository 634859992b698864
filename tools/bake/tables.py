"""The sources that need no drawing: particles, texts and fonts."""
import plistlib
from pathlib import Path
from xml.parsers.expat import ExpatError

from oven import BakeError, Job, asset, rows, run, stored

LANGUAGES = 55
PARTICLE_KEYS = {"texture", "duration", "rate", "burst", "life", "area", "angle", "speed", "gravity", "drag", "rotation",
                 "spin", "startSize", "endSize", "startColor", "endColor", "fadeIn", "fadeOut", "additive", "grouped",
                 "names"}


def particles(source, _):
    try:
        definition = plistlib.loads(source.read_bytes(), fmt=plistlib.FMT_XML)
    except (ExpatError, ValueError) as error:
        raise BakeError(source, error) from None
    if unknown := definition.keys() - PARTICLE_KEYS:
        raise BakeError(source, f'unknown key "{unknown.pop()}"')
    yield asset(str(source), definition.get("names", source.name), lambda: stored(source.read_bytes(), ".plist"))


def texts(sources):
    """All the text tables make one dictionary. Every language reads English."""
    dictionary = {}
    for where, (key, text) in (row for source in sources for row in rows(source, 2)):
        if key in dictionary:
            raise BakeError(where, f'"{key}" already has a text')
        dictionary[key] = [text.replace("\\n", "\n")] * LANGUAGES
    return Job("texts", lambda: {"MultiLanguage.plist": stored(plistlib.dumps(dictionary), ".plist")})


def fonts(source, _):
    for where, (names, family, style) in rows(source, 3):
        yield asset(where, names, lambda font=(where, family, style): _font(*font))


def _font(where, family, style):
    found = run(where, "fc-list", "--format=%{file}\n", f"{family}:style={style}").decode().splitlines()
    if not found:
        raise BakeError(where, f"the font {family} {style} is not installed; ./play installs it")
    return stored(Path(min(found)).read_bytes(), ".ttf")
