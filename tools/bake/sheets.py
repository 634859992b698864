"""A sheet is a scene drawn whole; each group with a `data-file` becomes one PNG."""
from oven import BakeError, asset
from svg import inherited, isolated, measures, rendered, walk


def jobs(source, drawings):
    for line in walk(drawings.root(source)):
        if names := line[-1].get("data-file"):
            yield _picture(f'{source}: "{names}"', names, source, line, drawings)


def _picture(where, names, source, line, drawings):
    box, placing = _box(where, line[-1])
    stretch = measures(where, inherited(line, "data-stretch", "1 1"), 2)
    size = round(box[2] * stretch[0]), round(box[3] * stretch[1])
    document = drawings.document(source, isolated(line, lambda child: "data-file" in child.attrib, placing), box, size)
    return asset(where, names, lambda: rendered(where, document))


def _box(where, group):
    """The box to bake, and the attributes that only place the group on its sheet."""
    if "data-box" in group.attrib:
        return measures(where, group.get("data-box"), 4), ()
    if "data-size" in group.attrib:
        width, height = measures(where, group.get("data-size"), 2)
        return (-width / 2, -height / 2, width, height), ("transform",)
    raise BakeError(where, "a picture needs data-box or data-size")
