"""Pictures of a sheet for whoever is drawing it."""
import base64
import struct
from xml.sax.saxutils import escape

import rigs
from svg import markup, measures, rendered

CELL, COLUMNS = 200, 7


def whole(source, drawings, zoom):
    """The sheet with the shared drawings filled in; for a rig, its rest pose."""
    root = rigs.expanded(drawings.root(source), drawings)
    for slot in (group for group in root.iter() if "data-slot" in group.attrib):
        _hide_all_but_setup(slot)
    view = measures(source, root.get("viewBox", "0 0 768 1024"), 4)
    root.tag = "g"
    body = '<rect x="{}" y="{}" width="{}" height="{}" fill="#b8b4c4"/>'.format(*view) + markup(root)
    return rendered(source, drawings.document(source, body, view, [round(side * zoom) for side in view[2:]]))


def _hide_all_but_setup(slot):
    parts = [part for part in slot.iter() if part is not slot and part.attrib.keys() & {"data-picture", "data-file"}]
    setup = slot.get("data-setup", next((part.get("data-picture") for part in parts if "data-picture" in part.attrib), ""))
    slot.set("opacity", slot.get("data-alpha", "1"))
    for part in parts:
        part.set("display", "inline" if part.get("data-picture") == setup else "none")


def contact(source, files):
    """Every picture baked from the sheet, named, each on a plate that shows its box."""
    pictures = [(name, file) for name, file in files.items() if name.endswith(".png")]
    cells = "".join(_cell(index % COLUMNS * CELL, index // COLUMNS * CELL, *picture) for index, picture in enumerate(pictures))
    height = -(-len(pictures) // COLUMNS) * CELL
    return rendered(source, f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * CELL}" height="{height}">'
                            f'<rect width="100%" height="100%" fill="#555060"/>{cells}</svg>')


def _cell(x, y, name, file):
    data = file.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    scale = min(1.5, (CELL - 8) / width, (CELL - 24) / height)
    box = f'x="{x + (CELL - width * scale) / 2}" y="{y + 4}" width="{width * scale}" height="{height * scale}"'
    return (f'<rect {box} fill="#b8b4c4"/><image {box} href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
            f'<text x="{x + CELL / 2}" y="{y + CELL - 6}" font-family="Andika" font-size="11" text-anchor="middle" '
            f'fill="#fff">{escape(name)} {width}x{height}</text>')
