"""The pictures of the web pages."""

from art.banner import HEIGHT, WIDTH, festival
from art.cats import cat, portrait
from art.clothes import outfit
from art.menus import bundle, dish
from draw import (CORAL, CREAM, GOLD, INK, LAWN, PINK, SAND, WHITE, at, clipped, ellipse, flat, gradient, heart, paw,
                  picture, rect, star, text)

NAVIGATOR = 1000
FARMER, SLEEPER, WIZARD = 2, 4, 9


def _on_grass(name, *shapes):
    """Figures standing on the origin."""
    return picture(f"web/{name}.png", 520, 250, flat(ellipse(0, -4, 250, 26, LAWN)), shapes, view=(-260, -224, 520, 250))


def _wizard_banner():
    def frame(fill):
        return rect(3, 3, WIDTH - 6, HEIGHT - 6, fill, r=18)

    stars = (star(x, y, r, stroke="none") for x, y, r in ((112, 22, 7), (276, 24, 9), (18, 24, 6), (280, 80, 5)))
    scene = [frame(gradient("#b79be0", "#ffc9d6")), stars, at(58, 128, cat(5, "beckon", "happy", outfit(WIZARD)), scale=0.52)]
    return [clipped(frame(WHITE), scene), frame("none"), text(194, 58, "まほうつかい", 28, GOLD, INK),
            text(194, 84, "フクビキに登場", 16, CREAM, INK)]


def assets(_content):
    for name, banner in (("festival", festival()), ("wizard", _wizard_banner())):
        yield picture(f"web/{name}.png", WIDTH, HEIGHT, banner)
    for cat_id in (1, 2, 3, 4, 6, 7, NAVIGATOR):
        yield picture(f"web/face_{cat_id}.png", 120, 100, portrait(cat_id, "happy"), view=(-90, -75, 180, 150))
    yield picture("web/paw.png", 44, 44, paw(22, 24, 1.05, SAND))
    snores = (text(x, y, "z", size, "#6d86a8") for x, y, size in ((104, -120, 28), (130, -146, 36), (160, -176, 46)))
    yield _on_grass("napping", cat(8, "doze", "asleep", outfit(SLEEPER)), snores, at(-150, -26, dish(), scale=1.3))
    yield _on_grass("gardening", at(-110, 0, cat(6, "stand", "happy", outfit(FARMER), facing_right=True), scale=0.85),
                    at(110, 0, cat(4, "wave", "calm", outfit(FARMER)), scale=0.85), at(0, -30, bundle(), scale=1.2))
    yield _on_grass("greeting", cat(NAVIGATOR, "beckon", "happy"), heart(-140, -130, 22, PINK), heart(150, -150, 16, CORAL))
