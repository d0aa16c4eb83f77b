"""Packs finished pictures into sprite sheets."""

import base64
import struct
from pathlib import Path, PurePosixPath

from draw import tag
from recipes import BuildError, made, render

PADDING = 2
WIDTHS = (256, 512, 1024, 2048, 4096)  # the last is the largest texture that phones are sure to take
SOURCE = Path(__file__)


def png_size(file):
    with file.open("rb") as stream:
        return struct.unpack(">II", stream.read(24)[16:])


def embedded(file, **attributes):
    """An SVG element that shows a picture file."""
    kind = "jpeg" if file.suffix == ".jpg" else "png"
    return tag("image", href=f"data:image/{kind};base64,{base64.b64encode(file.read_bytes()).decode()}", **attributes)


def document(width, height, shapes):
    return tag("svg", shapes, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def arrange(sizes):
    """Lays frames on shelves, tallest first. Returns the sheet's width and height, and each frame's (x, y, w, h)."""
    for width in WIDTHS:
        boxes, x, y, right, bottom = {}, 0, 0, 1, 1
        for index, (w, h) in sorted(enumerate(sizes), key=lambda frame: -frame[1][1]):
            if x + w + 2 * PADDING > width:
                x, y = 0, bottom
            boxes[index] = (x + PADDING, y + PADDING, w, h)
            x += w + 2 * PADDING
            right, bottom = max(right, x), max(bottom, y + h + 2 * PADDING)
        if max(right, bottom) <= width:
            return right, bottom, [boxes[index] for index in range(len(sizes))]
    raise BuildError(f"the frames do not fit in {WIDTHS[-1]} pixels square")


def _write_image(target, *files):
    width, height, boxes = arrange([png_size(file) for file in files])
    shapes = []
    for index, (file, (x, y, w, h)) in enumerate(zip(files, boxes)):
        shapes.append(tag("defs", embedded(file, id=f"f{index}", width=w, height=h)))
        # The outermost pixels are repeated around the frame, or stretching it would blend its edges with nothing.
        for left, source_x, across in ((x - 1, 0, 1), (x, 0, w), (x + w, w - 1, 1)):
            for top, source_y, down in ((y - 1, 0, 1), (y, 0, h), (y + h, h - 1, 1)):
                shapes.append(tag("svg", tag("use", href=f"#f{index}"), x=left, y=top, width=across, height=down,
                                  viewBox=f"{source_x} {source_y} {across} {down}"))
    render(document(width, height, shapes), target)


def sheet_files(path, frames):
    """The two assets of a sheet: its picture and its list of frames."""
    image = PurePosixPath(path).with_suffix(".png")
    names = [frame.path for frame in frames]

    def write_list(target, *files):
        _, _, boxes = arrange([png_size(file) for file in files])
        rows = [f'  <frame name="{n}" x="{x}" y="{y}" w="{w}" h="{h}"/>\n' for n, (x, y, w, h) in zip(names, boxes)]
        target.write_text(f'<sheet image="{image.name}">\n{"".join(rows)}</sheet>\n', encoding="utf-8")

    return [made(str(image), _write_image, SOURCE, needs=frames), made(path, write_list, SOURCE, names, needs=frames)]
