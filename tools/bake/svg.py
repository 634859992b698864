"""Reads the drawings, and turns any group of them into a self-contained SVG and then a PNG.

Every id is qualified by its file when it is read, so that sheets cannot disturb each other. "#rose" means the file's
own rose or else the one in common/; "ring.svg#band" reaches into another sheet.
"""
import functools
import os
import re
import struct
import xml.etree.ElementTree as xml
import zlib
from pathlib import Path

from geometry import numbers
from oven import BakeError, cached, run

URL = re.compile(r"url\(([^#()]*)#([^()]+)\)")
REFERENCE = re.compile(r'(?:href="|url\()#([^")]+)')
ROOT_ONLY = ("viewBox", "width", "height")


class Drawings:
    """All the SVG files under one assets folder."""

    def __init__(self, folder):
        self.folder = folder
        self.roots, self.elements, self.homes, self.rules, self.common = {}, {}, {}, {}, {}
        self.common_files = sorted((folder / "common").rglob("*.svg"))
        for path in self.common_files:
            for name in _ids(_parse(path)):
                if self.common.setdefault(name, path) != path:
                    raise BakeError(f"{path}#{name}", f"{self.common[name]} has this id too")
        for path in self.common_files:
            self.root(path)

    def root(self, path):
        if path not in self.roots:
            self.roots[path] = _parse(path)
            self._adopt(path, self.roots[path])
        return self.roots[path]

    def _adopt(self, path, root):
        own = _ids(root)
        self.rules[path] = []
        for element in root.iter():
            if "id" in element.attrib:
                name = element.attrib["id"] = self._qualified(path, element.get("id"))
                self.elements[name], self.homes[name] = element, path
        for element in root.iter():
            self._link(element, lambda file, name: self._resolve(path, own, file, name))
            if element.tag == "style":
                self.rules[path] += re.findall(r"[^{}]+\{[^}]*\}", re.sub(r"(?s)/\*.*?\*/", "", element.text))

    @staticmethod
    def _link(element, resolve):
        def in_urls(text):
            return URL.sub(lambda url: f"url(#{resolve(*url.groups())})", text)

        for key, value in element.attrib.items():
            element.set(key, "#" + resolve(*value.rpartition("#")[::2]) if key == "href" else in_urls(value))
        if element.tag == "style":
            element.text = in_urls(element.text or "")

    def _qualified(self, path, name):
        return re.sub(r"\W", "_", os.path.relpath(path, self.folder)) + "--" + name

    def _resolve(self, path, own, file, name):
        home = Path(os.path.normpath(path.parent / file)) if file else path if name in own else self.common.get(name)
        if home and home.is_file():
            self.root(home)
            if self._qualified(home, name) in self.elements:
                return self._qualified(home, name)
        raise BakeError(path, f'nothing is called "{file}#{name}"')

    def document(self, path, body, box, size):
        """`body` with just the definitions and style rules that it reaches, so that no other edit bakes it again."""
        definitions, text = {}, body
        while True:
            rules = self._rules_for(text, [*self.common_files, *(self.homes[name] for name in definitions), path])
            wanted = sorted(set(REFERENCE.findall(text + rules)) - definitions.keys())
            if not wanted:
                break
            definitions.update((name, _markup_of(self.elements[name])) for name in wanted)
            text = body + "".join(definitions.values())
        view = " ".join(f"{side:g}" for side in box)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" width="{size[0]}" height="{size[1]}" '
                'preserveAspectRatio="none" stroke-linecap="round" stroke-linejoin="round">'
                f'<defs><style>{rules}</style>{"".join(definitions.values())}</defs>{body}</svg>')

    def _rules_for(self, text, paths):
        classes = set(" ".join(re.findall(r'class="([^"]*)"', text)).split())
        rules = (rule for path in dict.fromkeys(paths) for rule in self.rules[path])
        return "".join(rule.strip() for rule in rules if not _classes_of(rule) or _classes_of(rule) & classes)


@functools.cache
def _classes_of(rule):
    return set(re.findall(r"\.([\w-]+)", rule.partition("{")[0]))


def _parse(path):
    try:
        root = xml.parse(path).getroot()
    except xml.ParseError as error:
        raise BakeError(path, error) from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
    return root


def _ids(root):
    return {element.get("id") for element in root.iter() if "id" in element.attrib}


def markup(element):
    return xml.tostring(element, encoding="unicode").strip()


@functools.cache
def _markup_of(definition):
    shown = xml.Element(definition.tag, _shown(definition.attrib))
    shown.text, shown[:] = definition.text, definition[:]
    return markup(shown)


def _shown(attributes, without=()):
    return {key: value for key, value in attributes.items()
            if key not in ("display", *without) and not key.startswith("data-")}


def walk(element, ancestors=()):
    """Every element outside the definitions, as the line from the root down to it."""
    line = (*ancestors, element)
    yield line
    for child in element:
        if child.tag != "defs":
            yield from walk(child, line)


def isolated(line, is_separate, without=()):
    """The markup of the line's last element inside its ancestors, less the parts that are pictures of their own."""
    def pruned(element, attributes):
        copy = xml.Element(element.tag, attributes)
        copy.text, copy.tail = element.text, element.tail
        copy[:] = [pruned(child, child.attrib) for child in element if not is_separate(child)]
        return copy

    picture = pruned(line[-1], _shown(line[-1].attrib, without))
    for ancestor in reversed(line[:-1]):
        group = xml.Element("g", _shown(ancestor.attrib, (*ROOT_ONLY, "id", *without)))
        group.append(picture)
        picture = group
    return markup(picture)


def inherited(line, key, default=None):
    return next((element.get(key) for element in reversed(line) if key in element.attrib), default)


def measures(where, text, count):
    values = numbers(text or "")
    if len(values) != count:
        raise BakeError(where, f'"{text or ""}" should be {count} numbers')
    return values


def rendered(where, document):
    """The PNG of a document, in the cache."""
    def render(path):
        run(where, "rsvg-convert", "--output", path, input=document.encode())
        if not inked_box(path):
            raise BakeError(where, "the picture is empty")

    return cached(document, ".png", render)


def inked_box(png):
    """The box round a PNG's ink, at most a pixel too large, or None.

    Clear pixels stay zero under every row filter, so the rows need not be unfiltered, which Python does slowly.
    """
    data, packed, at = png.read_bytes(), b"", 8
    width, height, _, colour_type = struct.unpack(">IIBB", data[16:26])
    if colour_type != 6:
        return 0, 0, width, height
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        packed += data[at + 8:at + 8 + length] if kind == b"IDAT" else b""
        at += length + 12
    pixels, stride = zlib.decompress(packed), 4 * width + 1
    left, right, inked = width, 0, []
    for y in range(height):
        row = pixels[y * stride + 1:(y + 1) * stride]
        if any_ink := len(row.rstrip(b"\0")):
            left, right = min(left, (len(row) - len(row.lstrip(b"\0"))) // 4), max(right, (any_ink + 3) // 4)
        repeats_row_above = pixels[y * stride] in (2, 4) and inked[-1:] == [y - 1]
        if any_ink or repeats_row_above:
            inked.append(y)
    return (left, inked[0], right - left, inked[-1] + 1 - inked[0]) if inked else None
