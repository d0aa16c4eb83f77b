#!/usr/bin/env python3
"""Lays the pictures that match some patterns side by side in one PNG, straight from their sources."""

import argparse
import math
import sys
from pathlib import Path

from cache import Cache
from content import Content
from draw import FONT, group, rect, text
from recipes import ROOT, BuildError, render
from sheets import document, embedded
from sources import collect, matches

WIDTH = 1600
CAPTION = 20
MARGIN = 4


def contact_sheet(patterns, cell, ground):
    assets = collect(Content(ROOT / "content"))
    pictures = [assets[path] for path in sorted(assets) if path.endswith((".png", ".jpg")) and matches(path, patterns)]
    if not pictures:
        raise BuildError("no picture matches")
    cache = Cache()
    cache.fill(pictures)
    columns = max(1, min(WIDTH // cell, len(pictures)))
    width, height = columns * cell, math.ceil(len(pictures) / columns) * (cell + CAPTION)
    shapes = [rect(0, 0, width, height, ground)]
    for index, picture in enumerate(pictures):
        x, y = index % columns * cell, index // columns * (cell + CAPTION)
        side = cell - 2 * MARGIN
        shapes.append(embedded(cache.file(picture), x=x + MARGIN, y=y + MARGIN, width=side, height=side))
        shapes.append(text(x + cell / 2, y + cell + 12, picture.path[:-4][-(cell // 7):], 13))
    return document(width, height, group(shapes, font_family=FONT))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="paths under res/, such as 'Img/Thumb/l/food/*'")
    parser.add_argument("-o", "--out", type=Path, default=Path("build/contact.png"))
    parser.add_argument("--cell", type=int, default=200, help="the side of each picture's square")
    parser.add_argument("--ground", default="#cfe3d4", help="the colour behind the pictures")
    options = parser.parse_args()
    options.out.parent.mkdir(parents=True, exist_ok=True)
    try:
        render(contact_sheet(options.patterns, options.cell, options.ground), options.out)
    except BuildError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
