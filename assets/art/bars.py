"""The side menu's tab and icons, and the print that a tap leaves."""

from draw import (BLUE, CORAL, CREAM, GOLD, HONEY, HONEY_LIGHT, LEAF, LILAC, MILK, PINK, SAND, SKY, STRAW, WHITE, WOOD,
                  WOOD_LIGHT, at, circle, flat, gradient, line, mirrored, path, paw, picture, rect, tube)

ICONS = {
    "quest": [tube("M-17-2c0-32 34-32 34 0", WOOD, 3), circle(-8, -6, 9, CORAL), circle(9, -7, 8, LEAF),
              path("M-27-2h54l-7 28h-40z", STRAW), line("M-23 12h46M-9-2l2 28M9-2l-2 28", WOOD, 2.5)],
    "atelier": [line("M-10-16q-6-6 0-12M8-16q-6-6 0-12", SAND, 4), mirrored(tube("M22 6h7", WOOD, 3)),
                path("M-23-4h46v16q0 14-14 14h-18q-14 0-14-14z", CORAL), rect(-27, -11, 54, 9, MILK, 4),
                paw(0, 12, 0.42)],
    "gacha": [line("M-16 27l16-30 16 30M-23 27h46"),
              path("M-10-27h20l14 14v16l-14 14h-20l-14-14v-16z", CORAL), circle(0, -5, 6, GOLD),
              line("M0-5l22 9"), circle(25, 6, 5, WOOD_LIGHT)],
    "equip": [path("M-10-24q10 9 20 0l19 11-7 14-7-3v28h-30v-28l-7 3-7-14z", SKY),
              mirrored(path("M0-6l10-6v12z", PINK, stroke_width=3))],
    "shop": [rect(-22, -6, 44, 32, CREAM), rect(-7, 7, 14, 19, WOOD, stroke_width=3),
             path("M-22-25h44l6 20q-7 9-14 0q-7 9-14 0q-7 9-14 0q-7 9-14 0z", LEAF),
             flat(path("M-10-23h9v18q-6 6-11 0zM11-23h9l6 18q-6 6-11 0z", WHITE))],
    "chara": [rect(-22, -26, 45, 52, LILAC, 6), line("M-14-26v52", width=3),
              at(5, 2, path("M-12-2l1-13 8 6h6l8-6 1 13c2 15-26 15-24 0z", MILK, stroke_width=2.5),
                 line("M-5 0v1M5 0v1", width=3))],
    "menu": [[circle(-19, y, 5, colour, stroke_width=3), rect(-7, y - 4, 31, 8, MILK, 4, stroke_width=3)]
             for y, colour in ((-17, CORAL), (0, GOLD), (17, BLUE))],
}


def tab(arrow):
    return [rect(2, 2, 90, 136, gradient(HONEY_LIGHT, HONEY), 26), paw(31, 42, 0.85),
            line(arrow, width=13), line(arrow, WHITE, 7)]


def assets(content):
    for name, shapes in ICONS.items():
        yield picture(f"Img/Common/Menubar/icon_{name}.png", 96, 96, shapes, view=(-34, -34, 68, 68))
    yield picture("Img/Common/Menubar/btn_sidemenu_bar_close.png", 60, 140, tab("M37 78l-14 16 14 16"))
    yield picture("Img/Common/Menubar/btn_sidemenu_bar_open.png", 60, 140, tab("M25 78l14 16-14 16"))
    yield picture("Img/Common/TapTrace/paw.png", 56, 56, paw(28, 30, 1.25, PINK))
