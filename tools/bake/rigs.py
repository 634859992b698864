"""NAME.rig.svg and NAME.keys.json become NAME.json, NAME.atlas and the atlas's pages."""
import base64
import copy
import json
import math
from dataclasses import dataclass, field
from pathlib import Path

import keys
from geometry import matrix_of, moved_box, moved_point, numbers, product
from oven import BakeError, Job, cached, names_in, side_by_side, stored
from svg import inherited, inked_box, isolated, measures, rendered, walk

PAGE_SIDE = 512  # small pages are decoded side by side, and only those in use are ever uploaded
GUTTER = 2
NAMING = ("data-bone", "data-slot", "data-parent")


@dataclass
class Bone:
    parent: str | None
    pivot: tuple  # on the sheet
    scale: float  # against the root's, at rest


@dataclass
class Picture:
    where: str
    name: str | None  # None for a loose file that is not in the atlas
    line: tuple
    box: tuple = ()
    size: tuple = ()
    png: Path = None
    region: list = None  # page, x, y, width, height


@dataclass
class Slot:
    bone: str
    line: tuple
    pictures: list = field(default_factory=list)

    def names(self):
        return [picture.name for picture in self.pictures if picture.name]

    def setup_picture(self):
        return self.line[-1].get("data-setup", next(iter(self.names()), ""))

    def alpha(self):
        return float(self.line[-1].get("data-alpha", 1))


def jobs(source, drawings):
    rig = Rig(source, drawings)
    yield Job(str(source), rig.bake)


def expanded(element, drawings, prefix=""):
    """A copy in which every <use> of a drawing that has bones or slots is spelt out."""
    def is_rigged(drawing):
        return any(part.attrib.keys() & {*NAMING, "data-picture"} or part.tag == "use" and is_rigged(target(part))
                   for part in drawing.iter())

    def target(use):
        return drawings.elements[use.get("href")[1:]]

    prefix += element.get("data-prefix", "")
    result = copy.copy(element)
    result.attrib = {key: prefix + value if key in NAMING else value for key, value in element.attrib.items()}
    children = element[:]
    if element.tag == "use" and is_rigged(target(element)):
        result.tag, children = "g", [target(element)]
        del result.attrib["href"]
        shift = f'translate({result.attrib.pop("x", 0)} {result.attrib.pop("y", 0)})'
        result.set("transform", f'{element.get("transform", "")} {shift}')
    result[:] = [child if child.tag == "defs" else expanded(child, drawings, prefix) for child in children]
    return result


def _matrix(line):
    return product(*(matrix_of(element.get("transform")) for element in line))


class Rig:
    def __init__(self, source, drawings):
        self.source, self.drawings, self.name = source, drawings, source.name.removesuffix(".rig.svg")
        self.root = expanded(drawings.root(source), drawings)
        self.view = measures(f"{source}: viewBox", self.root.get("viewBox"), 4)
        self.enlargement = float(self.root.get("data-scale", 1))
        self.bones, self.slots = {"root": Bone(None, (0, 0), 1)}, {}
        for line in walk(self.root):
            self._read(line)
        self.bones = self._parents_first()

    def _read(self, line):
        group = line[-1]
        if "data-pivot" in group.attrib:
            self._add_bone(group.get("data-bone"), line)
        if name := group.get("data-slot"):
            self._add(self.slots, name, Slot(inherited(line, "data-bone", "root"), line))
        alone = name and not any("data-picture" in part.attrib for part in group.iter())
        if alone or group.attrib.keys() & {"data-picture", "data-file"}:
            self._add_picture(name if alone else group.get("data-picture"), line)

    def _add(self, table, name, value):
        if table.setdefault(name, value) is not value:
            raise BakeError(self.source, f'"{name}" is defined twice')

    def _add_bone(self, name, line):
        pivot = moved_point(_matrix(line), *measures(f'{self.source}: "{name}"', line[-1].get("data-pivot"), 2))
        parent = line[-1].get("data-parent") or inherited(line[:-1], "data-bone", "root")
        scale = float(line[-1].get("data-bone-scale", self.enlargement)) / self.enlargement
        self._add(self.bones, name, Bone(parent, pivot, scale))

    def _add_picture(self, name, line):
        slot = inherited(line, "data-slot")
        where = f'{self.source}: slot "{slot}", "{name or line[-1].get("data-file")}"'
        if not slot:
            raise BakeError(where, "a rig's pictures belong in a slot")
        self.slots[slot].pictures.append(Picture(where, name, line))

    def _parents_first(self):
        ordered = {}

        def add(name, below=()):
            if name not in self.bones or name in below:
                raise BakeError(self.source, f'bone "{name}" has no data-pivot, or is its own ancestor')
            if parent := self.bones[name].parent:
                add(parent, (*below, name))
            ordered[name] = self.bones[name]

        for name in [*self.bones, *(slot.bone for slot in self.slots.values())]:
            add(name)
        return ordered

    def bake(self):
        animations = keys.animations(self.source.with_name(self.name + ".keys.json"), self)
        pictures = [picture for slot in self.slots.values() for picture in slot.pictures]
        side_by_side(self._draw, pictures)
        pages = _pack([picture for picture in pictures if picture.name])
        files = {f"{self.name}.page{number}.png": png
                 for number, png in enumerate(side_by_side(lambda page: _page(self.source, page), pages))}
        regions = {f"{name}/{picture.name}": picture.region
                   for name, slot in self.slots.items() for picture in slot.pictures if picture.name}
        skeleton = {"bones": [self._bone_json(*item) for item in self.bones.items()],
                    "slots": [self._slot_json(*item) for item in self.slots.items()], "animations": animations}
        loose = {name: picture.png for picture in pictures
                 for name in names_in(picture.line[-1].get("data-file", "")) if name}
        return {f"{self.name}.json": _json(skeleton), f"{self.name}.atlas": _json({"pages": [*files], "regions": regions}),
                **files, **loose}

    def _draw(self, picture):
        body = isolated(picture.line, lambda child: child.attrib.keys() & {"data-slot", "data-picture", "data-file"})
        box = self._given_box(picture) or self._inked_box(picture.where, body)
        resolution = float(inherited(picture.line, "data-resolution", 1))
        pixels = numbers(inherited(picture.line, "data-pixels", "")) or [side * resolution for side in box[2:]]
        picture.box, picture.size = box, tuple(max(1, round(side)) for side in pixels)
        picture.png = rendered(picture.where, self.drawings.document(self.source, body, box, picture.size))

    @staticmethod
    def _given_box(picture):
        for depth in range(len(picture.line), 0, -1):
            if box := picture.line[depth - 1].get("data-box"):
                return moved_box(_matrix(picture.line[:depth]), measures(picture.where, box, 4))

    def _inked_box(self, where, body):
        """Found from a small proof of the whole sheet."""
        step = max(self.view[2:]) / 400
        size = [math.ceil(side / step) for side in self.view[2:]]
        view = (*self.view[:2], size[0] * step, size[1] * step)
        proof = rendered(where, self.drawings.document(self.source, body, view, size))
        found = cached(("ink", proof.name), ".json", lambda path: path.write_text(json.dumps(inked_box(proof))))
        x, y, width, height = json.loads(found.read_text())
        return (math.floor(view[0] + (x - 1.5) * step), math.floor(view[1] + (y - 1.5) * step),
                math.ceil((width + 3) * step), math.ceil((height + 3) * step))

    def _place(self, point, bone):
        """A point of the sheet in a bone's own space, where y runs up."""
        return [(point[0] - bone.pivot[0]) / bone.scale, (bone.pivot[1] - point[1]) / bone.scale]

    def parent_of(self, name):
        return self.bones[self.bones[name].parent or "root"]

    def _bone_json(self, name, bone):
        parent = self.parent_of(name)
        return {"name": name, "parent": bone.parent or "", "position": self._place(bone.pivot, parent),
                "rotation": 0, "scale": [bone.scale / parent.scale if bone.parent else self.enlargement] * 2}

    def _slot_json(self, name, slot):
        if slot.setup_picture() not in ("", *slot.names()):
            raise BakeError(self.source, f'slot "{name}" has no picture "{slot.setup_picture()}"')
        follows = inherited(slot.line, "data-follows", name)
        if follows not in self.slots:
            raise BakeError(self.source, f'slot "{name}" follows the unknown slot "{follows}"')
        return {"name": name, "bone": slot.bone, "picture": slot.setup_picture(), "alpha": slot.alpha(), "follows": follows,
                "pictures": [self._picture_json(picture, self.bones[slot.bone]) for picture in slot.pictures if picture.name]}

    def _picture_json(self, picture, bone):
        x, y, width, height = picture.box
        return {"name": picture.name, "position": self._place((x + width / 2, y + height / 2), bone), "rotation": 0,
                "scale": [width / picture.size[0] / bone.scale, height / picture.size[1] / bone.scale]}


def _json(value):
    rounded = json.loads(json.dumps(value), parse_float=lambda text: round(float(text), 4))
    return stored(json.dumps(rounded, separators=(",", ":")).encode(), ".json")


def _pack(pictures):
    """Shelves, tallest first. Pictures that came out the same share a region."""
    pages, regions = [[]], {}
    x = y = shelf = 0
    for picture in sorted(pictures, key=lambda picture: -picture.size[1]):
        if picture.png not in regions:
            width, height = (side + GUTTER for side in picture.size)
            if x and x + width > PAGE_SIDE:
                x, y, shelf = 0, y + shelf, 0
            if y and y + height > PAGE_SIDE:
                pages.append([])
                x = y = shelf = 0
            regions[picture.png] = [len(pages) - 1, x + GUTTER, y + GUTTER, *picture.size]
            pages[-1].append(picture)
            x, shelf = x + width, max(shelf, height)
        picture.region = regions[picture.png]
    return pages


def _page(where, pictures):
    width, height = (max(picture.region[1 + axis] + picture.size[axis] for picture in pictures) + GUTTER for axis in (0, 1))
    images = "".join('<image x="{}" y="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>'.format(
        *picture.region[1:], base64.b64encode(picture.png.read_bytes()).decode()) for picture in pictures)
    return rendered(where, f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{images}</svg>')
