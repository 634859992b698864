"""SVG transforms and boxes. A matrix is (a, b, c, d, e, f), a box is (x, y, width, height)."""
import math
import re

IDENTITY = (1, 0, 0, 1, 0, 0)


def numbers(text):
    return [float(word) for word in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", text)]


def product(first, *rest):
    for g, h, i, j, k, l in rest:
        a, b, c, d, e, f = first
        first = (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f)
    return first


def _translate(x, y=0):
    return (1, 0, 0, 1, x, y)


def _rotate(degrees, x=0, y=0):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return product(_translate(x, y), (cos, sin, -sin, cos, 0, 0), _translate(-x, -y))


_STEPS = {
    "translate": _translate,
    "rotate": _rotate,
    "scale": lambda x, y=None: (x, 0, 0, x if y is None else y, 0, 0),
    "skewX": lambda degrees: (1, 0, math.tan(math.radians(degrees)), 1, 0, 0),
    "skewY": lambda degrees: (1, math.tan(math.radians(degrees)), 0, 1, 0, 0),
    "matrix": lambda *cells: cells,
}


def matrix_of(transform):
    steps = re.findall(r"(\w+)\s*\(([^)]*)\)", transform or "")
    return product(IDENTITY, *(_STEPS[name](*numbers(arguments)) for name, arguments in steps))


def moved_point(matrix, x, y):
    return product(matrix, _translate(x, y))[4:]


def moved_box(matrix, box):
    x, y, width, height = box
    xs, ys = zip(*(moved_point(matrix, cx, cy) for cx in (x, x + width) for cy in (y, y + height)))
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
