"""The pictures of the main menu, the options and the user's card."""

from art.cats import COATS, cat
from art.kit import icons as kit_icons
from draw import (BLUE, CORAL, GOLD, GREY, HONEY, HONEY_LIGHT, INK, LAWN, LEAF, LEAF_LIGHT, MILK, PINK, SAND, SKY, SLATE,
                  STRAW, WHITE, WOOD, at, circle, ellipse, flat, gradient, group, heart, lighter, line, path, paw, picture,
                  rect, star, text, tube)

ICON_VIEW = (-32, -32, 64, 64)


def fish(colour=BLUE):
    """About 60 long, around the origin."""
    return group(path("M14 0L30-12V12z", colour), path("M-30 0Q-8-24 18 0Q-8 24-30 0z", colour),
                 flat(circle(-17, -2, 2.2, INK)), line("M-9-8q4 8 0 16", width=2), stroke_width=3)


def dish():
    """A bowl of fish, about 60 wide, around the origin."""
    return [at(0, -7, fish(), scale=0.85, rotate=-14), path("M-22 0H22L28 23H-28z", CORAL, stroke_width=3),
            paw(0, 13, 0.42)]


def bundle():
    """The cloth that a cat carries on an errand, about 56 wide, around the origin."""
    spots = (circle(x, y, 3, WHITE) for x, y in ((-13, 6), (0, 0), (13, 6), (-6, 17), (7, 17)))
    return group(path("M0-12C-26-16-20-34 0-14C20-34 26-16 0-12z", LEAF_LIGHT),
                 path("M0-13C-36-8-34 27 0 27S36-8 0-13z", LEAF), flat(spots), stroke_width=3)


def _gear():
    teeth = [at(0, 0, rect(-6, -28, 12, 56, r=3), rotate=45 * tooth) for tooth in range(4)]
    body = [teeth, circle(0, 0, 20)]
    return [group(body, fill=INK, stroke_width=6), flat(body, fill=GREY), circle(0, 0, 9, MILK, stroke_width=3)]


def _menu_icons():
    kit = kit_icons()
    return {
        "news": at(0, 0, rect(-16, 6, 10, 20, WOOD, 3), path("M-24-8H-10L20-24V24L-10 10H-24z", CORAL),
                   ellipse(20, 0, 7, 24, MILK), rotate=-14, stroke_width=3),
        "option": _gear(),
        "help": kit["help"],
        "support": group(rect(-28, -19, 56, 40, MILK, 6), line("M-26-16L0 5L26-16"), heart(0, 4, 9), stroke_width=3),
        "purchase": [at(x, y, kit["coban"], scale=0.8, rotate=x) for x, y in ((-10, -3), (10, 4))],
        "legal": group(rect(-21, -27, 42, 54, MILK, 5), line("M-12-15H12M-12-5H12M-12 5H0", SLATE),
                       paw(8, 16, 0.42, CORAL), stroke_width=3),
        "campaign": at(0, 0, path("M-28-17H28V-6a6 6 0 000 12V17H-28V6a6 6 0 000-12z", PINK), star(0, 1, 12),
                       rotate=-16, stroke_width=3),
        "title": kit["home"],
    }


def _option_icons():
    return {
        "music": group(path("M-10 16V-18L22-26V10H18V-14L-6-8V16z", SLATE), ellipse(-16, 17, 10, 8, BLUE),
                       ellipse(12, 11, 10, 8, BLUE), stroke_width=3),
        "voice": [path("M-16 14C-40 4-30-24 0-24S40 14 0 17L-18 27z", PINK, stroke_width=3), paw(0, -2, 0.8)],
        "bell": group(circle(0, -22, 6, "none"), circle(0, 4, 23, GOLD), line("M-22-4H22M0 14V26"), circle(0, 11, 3, INK),
                      stroke_width=3),
        "key": at(0, 0, tube("M0-6V26H9M0 15H8", STRAW, 4), circle(0, -15, 13, STRAW), circle(0, -17, 4, MILK),
                  rotate=40, stroke_width=3),
        "bag": bundle(),
        "dish": dish(),
    }


def _napping(cat_id):
    """Stands where the menu has no entry."""
    snores = (text(x, y, "z", size, SLATE) for x, y, size in ((72, -10, 22), (92, -28, 28), (116, -46, 34)))
    return picture(f"Img/Menu/napping_{cat_id}.png", 344, 152, ellipse(0, 52, 104, 20, COATS[cat_id].theme, stroke_width=3),
                   at(0, 58, cat(cat_id, "doze", "asleep"), scale=0.66), snores, at(-128, 50, fish(), scale=0.8, rotate=-10),
                   view=(-172, -76, 344, 152))


def _wreath():
    leaves = (at(0, 0, at(0, -120, ellipse(0, 0, 15, 8, LAWN if leaf % 2 else LEAF_LIGHT), rotate=28 if leaf % 2 else -28),
                 rotate=12 * leaf) for leaf in range(30))
    flowers = (at(0, 0, at(0, -120, kit_icons()["flower"], scale=0.55), rotate=30 + 60 * flower) for flower in range(6))
    return picture("Img/Option/wreath.png", 280, 280, flat(circle(0, 0, 120, lighter(SKY, 0.7))),
                   group(leaves, stroke_width=2.5), flowers, view=(-140, -140, 280, 280))


def assets(_content):
    for name, shapes in _menu_icons().items():
        yield picture(f"Img/Menu/icon_{name}.png", 104, 104, shapes, view=ICON_VIEW)
    for name, shapes in _option_icons().items():
        yield picture(f"Img/Option/icon_{name}.png", 72, 72, shapes, view=ICON_VIEW)
    yield picture("Img/Option/key.png", 64, 64, rect(2, 6, 60, 56, SAND, 16, stroke="none"),
                  rect(3, 3, 58, 54, MILK, 15, stroke=SAND, stroke_width=3))
    yield picture("Img/Option/key_chosen.png", 64, 64, rect(2, 2, 60, 59, gradient(HONEY_LIGHT, HONEY), 16))
    yield from map(_napping, (3, 8))
    yield _wreath()
