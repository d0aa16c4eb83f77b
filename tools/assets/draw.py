"""Terse SVG in the game's picture-book style. Every shape is a string, outlined in ink unless told otherwise.

Keyword arguments become attributes (`stroke_width=3`, `opacity=.5`). Wherever shapes are taken, lists and generators
of shapes are too.
"""

import math
import re
from xml.sax.saxutils import escape

from recipes import digest, rendered

INK = "#453019"
CREAM = "#fff6df"
PAPER = "#fdf3dc"
MILK = "#fffaf0"
WHITE = "#ffffff"
SAND = "#e3c48c"
STRAW = "#f3d27a"
HONEY_LIGHT = "#ffc861"
HONEY = "#f39a36"
GOLD = "#ffd628"
ORANGE = "#ff9240"
CORAL = "#ee7b6b"
PINK = "#ffb3b8"
RED = "#e53b1f"
LEAF_LIGHT = "#9bd37f"
LEAF = "#68b05e"
LAWN = "#b9df84"
SKY = "#8fd3f0"
BLUE = "#6fb7e0"
SLATE = "#6d86a8"
LILAC = "#c3aede"
WOOD_LIGHT = "#d9a468"
WOOD = "#a9744a"
SOIL = "#9a6840"
STONE = "#e6e0d0"
GREY = "#a9b2bf"

FONT = "MotoyaLMaru"
OUTLINE = 4


def mix(colour, other, share):
    """The colour `share` of the way from one #rrggbb to another."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.35):
    return mix(colour, WHITE, share)


def darker(colour, share=0.2):
    return mix(colour, INK, share)


def gradient(*colours, kind="down"):
    """A fill that runs "down", "across" or "radial" through #rrggbb or #rrggbbaa colours."""
    return f"url(#gradient-{kind}-{'-'.join(colour[1:] for colour in colours)})"


def _gradient_definition(name):
    _, kind, *colours = name.split("-")
    stops = (tag("stop", offset=i / (len(colours) - 1), stop_color="#" + colour) for i, colour in enumerate(colours))
    if kind == "radial":
        return tag("radialGradient", stops, id=name)
    return tag("linearGradient", stops, id=name, x2=int(kind == "across"), y2=int(kind == "down"))


def _joined(shapes):
    return "".join(shape if isinstance(shape, str) else _joined(shape) for shape in shapes if shape)


def tag(element, /, *children, **attributes):
    """Any XML element; attributes that are None are left out."""
    words = [element]
    for key, value in attributes.items():
        if value is not None:
            words.append(f'{key.replace("_", "-")}="{round(value, 4) if isinstance(value, float) else value}"')
    return f"<{' '.join(words)}>{_joined(children)}</{element}>"


def rect(x, y, width, height, fill=None, r=None, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=r, fill=fill, **attributes)


def circle(x, y, r, fill=None, **attributes):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill=None, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill=None, **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, colour=None, width=None, **attributes):
    """An open stroke."""
    return path(d, "none", stroke=colour, stroke_width=width, **attributes)


def tube(d, colour, width):
    """A thick stroke with an outline of its own: a tail, a stem, a handle."""
    return line(d, INK, width + 2 * OUTLINE) + line(d, colour, width)


def star(x, y, r, fill=GOLD, points=5, inner=0.5, **attributes):
    corners = []
    for i in range(2 * points):
        reach, angle = r * (inner if i % 2 else 1), math.pi * i / points
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return path("M" + "L".join(corners) + "z", fill, **attributes)


def heart(x, y, r, fill=CORAL, **attributes):
    curves = ((-1.6, -1, -0.9, -2.4, 0, -1.5), (0.9, -0.9, 1.6, 0.5, 0, 1.5))
    outline = "".join("c" + " ".join(f"{r * n:.1f}" for n in curve) for curve in curves)
    return path(f"M{x} {y + r * 0.9:.1f}{outline}z", fill, **attributes)


def paw(x, y, scale=1, fill=WHITE):
    """A paw print, 37 wide at scale 1."""
    pad = path("M-11 9c0-9 6-13 11-13s11 4 11 13c0 6-7 3-11 3s-11 3-11-3z")
    toes = (circle(*toe, 4.5) for toe in ((-14, -5), (-5, -13), (5, -13), (14, -5)))
    return at(x, y, pad, toes, scale=scale, fill=fill, stroke="none")


def text(x, y, words, size=24, fill=INK, outline=None, anchor="middle", **attributes):
    """Words in the game's font, with y at their baseline; `outline` is a colour."""
    style = {"stroke": outline or "none", "stroke_width": size / 4, "paint_order": "stroke", **attributes}
    return tag("text", escape(str(words)), x=x, y=y, font_size=size, fill=fill, text_anchor=anchor, **style)


def group(*shapes, **attributes):
    return tag("g", shapes, **attributes)


def flat(*shapes, **attributes):
    """Shapes without an outline."""
    return group(shapes, stroke="none", **attributes)


def at(x, y, *shapes, scale=1, rotate=0, flip=False, **attributes):
    """Shapes drawn around their own origin, placed at (x, y)."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(shapes, transform=transform, **attributes)


def mirrored(*shapes, x=0):
    """Shapes and their reflection in the vertical line at x."""
    half = _joined(shapes)
    return half + at(2 * x, 0, half, flip=True)


def clipped(outline, *shapes):
    """Shapes cut to the inside of another: stripes on a coat, a view through a window."""
    name = "clip-" + digest(outline)[:10]
    return tag("clipPath", outline, id=name) + group(shapes, clip_path=f"url(#{name})")


def svg(width, height, *shapes, view=None):
    """A whole document. `view` is the (x, y, width, height) of the drawing that fills it, where that is not 1:1."""
    body = group(shapes, stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round", stroke_linecap="round")
    gradients = map(_gradient_definition, sorted(set(re.findall(r"url\(#(gradient-[^)]+)\)", body))))
    box = " ".join(map(str, view or (0, 0, width, height)))
    return tag("svg", tag("defs", gradients), body, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
               viewBox=box, font_family=FONT)


def picture(file, width, height, *shapes, view=None):
    """The PNG or JPEG asset that shows the shapes."""
    return rendered(file, svg(width, height, shapes, view=view))
