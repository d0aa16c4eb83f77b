"""The banner of the star festival."""

from draw import (CORAL, CREAM, GOLD, INK, PINK, STRAW, WHITE, at, circle, clipped, ellipse, flat, gradient, line,
                  picture, rect, star, text)

WIDTH, HEIGHT = 300, 100
SIZES = {"l": 1, "m": 0.8}


def lantern(x, y, colour):
    ribs = line("M-8 9h16M-8 16h16", width=1, opacity=0.4)
    return at(x, y, ellipse(0, 12, 10, 11, colour), ribs, rect(-5, -1, 10, 4, INK), stroke_width=2)


def festival():
    def frame(fill, **attributes):
        return rect(3, 3, WIDTH - 6, HEIGHT - 6, fill, r=18, **attributes)

    specks = (circle(x, y, 1.6, WHITE) for x, y in ((22, 40), (88, 84), (150, 36), (236, 40), (282, 56), (268, 84)))
    hanging = ((34, 8, CORAL), (92, 12, STRAW), (150, 13, PINK), (208, 12, STRAW), (266, 8, CORAL))
    scene = [frame(gradient("#39407e", "#8f6fb5")), flat(specks), line("M0 4q150 18 300 0", width=2),
             (lantern(*place) for place in hanging)]
    return [clipped(frame(WHITE), scene), frame("none"), at(42, 64, star(0, 0, 25, stroke_width=3), rotate=-12),
            text(172, 68, "ほしまつり", 36, GOLD, INK), text(172, 89, "オツカイイベント 開催中", 15, CREAM, INK)]


def assets(content):
    for size, scale in SIZES.items():
        yield picture(f"Img/Banner/hoshimatsuri_{size}.png", round(WIDTH * scale), round(HEIGHT * scale), festival(),
                      view=(0, 0, WIDTH, HEIGHT))
