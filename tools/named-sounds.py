"""Writes a C++ table of the sounds that each source file of the game names, so that a screen can have them decoded
while it is built. A name is a string that ends in ".mp3" and is the name of a baked sound; in one given to `format`,
each "{}" stands for anything. What any source gives to `playMusic` is left out: the music is streamed, never decoded
whole.

    python3 tools/named-sounds.py CLASSES ASSETS OUT.cpp
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "bake"))
import sounds  # noqa: E402

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*\.mp3)"')
MUSIC = re.compile(r'playMusic\(\s*"([^"\n]*)"')


def baked_sounds(assets):
    return {name for source in sorted(assets.rglob("*")) if source.suffix in {".voices", ".effects", ".abc"}
            for name in sounds.wanted(source)}


def named_in(text, known):
    named = set()
    for literal in LITERAL.findall(text):
        if "{}" in literal:
            pattern = re.compile(".+".join(map(re.escape, literal.split("{}"))))
            named.update(name for name in known if pattern.fullmatch(name))
        elif literal in known:
            named.add(literal)
    return sorted(named)


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def table(classes, assets):
    sources = [source for source in sorted(classes.rglob("*")) if source.suffix in {".cpp", ".h"}]
    music = {name for source in sources for name in MUSIC.findall(source.read_text())}
    known = baked_sounds(assets) - music
    rows = []
    for source in sources:
        if named := named_in(source.read_text(), known):
            names = ", ".join(map(quoted, named))
            rows.append(f"    {{{quoted(source.relative_to(classes).as_posix())}, {{{names}}}}},")
    return "\n".join([
        "// Made by tools/named-sounds.py from the game's sources and the sound tables of its assets.",
        '#include "shell/ScreenSounds.h"',
        "",
        "// clang-format off",
        "const std::vector<SoundsOfASource> soundsOfSources = {",
        *rows,
        "};",
        "",
    ])


def main():
    classes, assets, out = map(Path, sys.argv[1:4])
    text = table(classes, assets)
    if not out.exists() or out.read_text() != text:
        out.write_text(text)


if __name__ == "__main__":
    main()
