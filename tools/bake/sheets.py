"""A sheet is a scene drawn whole; each group with a `data-file` becomes one PNG."""
from oven import BakeError, asset, stored
from svg import inherited, isolated, measures, rendered, walk

# The sizes in pixels at which desktops look for an application's icon before they scale one.
ICON_SIZES = (16, 32, 48, 64, 128, 256, 512)


def jobs(source, drawings):
    for line in walk(drawings.root(source)):
        if names := line[-1].get("data-file"):
            yield from _pictures(f'{source}: "{names}"', names, source, line, drawings)


def _pictures(where, names, source, line, drawings):
    box, placing = _box(where, line[-1])
    stretch = measures(where, inherited(line, "data-stretch", "1 1"), 2)
    body = isolated(line, lambda child: "data-file" in child.attrib, placing)

    def document(width, height):
        return drawings.document(source, body, box, (round(width), round(height)))

    yield _rendered(where, names, document(box[2] * stretch[0], box[3] * stretch[1]))
    if icon := line[-1].get("data-icon"):
        yield from _icon(where, icon, box, document)


def _icon(where, icon, box, document):
    """The desktop's icon of this name, in its theme's folders: at every size, and as a drawing for any other."""
    if box[2] != box[3]:
        raise BakeError(where, "an icon must be square")
    yield from (_rendered(where, f"hicolor/{side}x{side}/apps/{icon}.png", document(side, side)) for side in ICON_SIZES)
    drawing = document(*box[2:]).encode()
    yield asset(where, f"hicolor/scalable/apps/{icon}.svg", lambda: stored(drawing, ".svg"))


def _rendered(where, names, document):
    return asset(where, names, lambda: rendered(where, document))


def _box(where, group):
    """The box to bake, and the attributes that only place the group on its sheet."""
    if "data-box" in group.attrib:
        return measures(where, group.get("data-box"), 4), ()
    if "data-size" in group.attrib:
        width, height = measures(where, group.get("data-size"), 2)
        return (-width / 2, -height / 2, width, height), ("transform",)
    raise BakeError(where, "a picture needs data-box or data-size")
