"""The atelier: its workroom, and the four corners that are its buttons."""

from art.cats import cat
from art.clothes import CHERRY, outfit
from art.items import food, item, present
from art.shop import twinkle
from draw import (BLUE, CORAL, CREAM, GOLD, HONEY_LIGHT, INK, LAWN, LEAF, LEAF_LIGHT, LILAC, MILK, PINK, SAND, SKY,
                  STONE, STRAW, WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse, flat, gradient, heart,
                  lighter, line, mirrored, path, paw, picture, rect, tube)

WIDTH, HEIGHT = 1334, 750
FLOOR = 500
PASTELS = (CORAL, HONEY_LIGHT, LEAF_LIGHT, SKY, LILAC, PINK)


def _window():
    pane = path("M-110 90V-20a110 84 0 0 1 220 0V90z")
    view = flat(rect(-110, -110, 220, 200, gradient(SKY, "#e9f8f4")), ellipse(-60, 96, 110, 56, "#a9d9ae"),
                ellipse(70, 104, 110, 54, LAWN), ellipse(44, -34, 38, 11, WHITE), circle(36, -44, 15, WHITE))
    curtain = path("M-132-108H-56Q-66-10-112 22L-104 88H-132z", PINK)
    return [clipped(pane, view), tube("M0-102V90M-110 0H110", MILK, 4),
            tube("M-110 90V-20a110 84 0 0 1 220 0V90", MILK, 8), mirrored(curtain), tube("M-144-110H144", WOOD, 6),
            rect(-140, 86, 280, 18, WOOD_LIGHT, 7)]


def _shelf(width, *things):
    half = width / 2
    return [mirrored(path(f"M{24 - half} 12h34l-34 32z", WOOD)), things, rect(-half, 0, width, 16, WOOD_LIGHT, 6)]


def _jar(x, colour, height=56):
    return at(x, 0, rect(-22, -height, 44, height, "#eaf6fb", 12, stroke_width=3),
              flat(rect(-17, 16 - height, 34, height - 21, colour, 8)), paw(0, 9 - height / 2, 0.5),
              rect(-18, -height - 10, 36, 12, WOOD, 4, stroke_width=3))


def _spool(x, colour):
    return at(x, 0, rect(-15, -44, 30, 40, colour, stroke_width=3), line("M-13-32l26-4M-13-20l26-4", darker(colour), 2),
              [rect(-21, y, 42, 8, SAND, 4, stroke_width=3) for y in (-50, -8)])


def _plant(x):
    leaves = (at(0, -30, path("M0 0C-20-18-12-44 0-52C12-44 20-18 0 0z", colour, stroke_width=3), rotate=angle)
              for angle, colour in ((-48, LEAF), (48, LEAF), (0, LEAF_LIGHT)))
    return at(x, 0, leaves, path("M-22-34H22L16 0H-16z", CORAL, stroke_width=3))


def _garland(left, right):
    shares = [(n + 0.5) / 9 for n in range(9)]
    return [line(f"M{left} 84Q{(left + right) / 2} 150 {right} 84", INK, 3),
            [circle(left + (right - left) * t, 90 + 132 * t * (1 - t), 11, PASTELS[n % 6], stroke_width=3)
             for n, t in enumerate(shares)]]


def _room():
    prints = (paw(40 + 112 * column + 56 * (row % 2), 110 + 66 * row, 0.6, "#f6e2b8")
              for row in range(5) for column in range(12))
    boards = "".join(f"M0 {y}H{WIDTH}" + "".join(f"M{x + 130 * (n % 3)} {y}v62" for x in range(90, WIDTH, 390))
                     for n, y in enumerate(range(FLOOR, HEIGHT, 62)))
    return [flat(rect(0, 0, WIDTH, FLOOR, "#fdf0d2")), prints, rect(-10, 396, WIDTH + 20, 110, "#bfe0c4"),
            line("".join(f"M{x} 410V{FLOOR}" for x in range(30, WIDTH, 58)), "#a3cfae", 3),
            rect(-10, 386, WIDTH + 20, 18, MILK), flat(rect(0, FLOOR, WIDTH, 250, gradient("#e2b379", "#cf9a5f"))),
            line(boards, "#b98550", 3), rect(-10, FLOOR - 12, WIDTH + 20, 18, WOOD),
            ellipse(640, 628, 560, 92, "#f7d9c0"), ellipse(640, 628, 530, 76, "none", stroke=CORAL,
                                                           stroke_dasharray="14 14"),
            _garland(0, 500), _garland(800, WIDTH), rect(-10, -10, WIDTH + 20, 92, gradient(WOOD, "#bf8a58")),
            at(650, 206, _window(), scale=0.92),
            at(330, 226, _shelf(250, _jar(-84, CORAL), _jar(-30, STRAW, 44), _jar(24, LEAF_LIGHT), _plant(84))),
            at(950, 226, _shelf(230, [_spool(x, colour) for x, colour in zip((-78, -26, 26, 78), PASTELS[2:])])),
            at(1236, 552, _plant(0), scale=2.1), at(1196, 590, present(301), scale=0.6)]


def _table(cloth):
    scallops = "a20.8 16 0 0 1-41.6 0" * 6
    return [mirrored(rect(-108, -100, 22, 100, WOOD, 6)), rect(-100, -48, 200, 14, WOOD, 4),
            path(f"M-118-132H118L125-84{scallops}z", cloth), [paw(x, -104, 0.6) for x in range(-84, 85, 42)]]


def _gift(x, y, colour, ribbon, scale):
    return at(x, y, mirrored(path("M0-66C-14-100-48-90-34-70Q-20-62 0-66z", ribbon)), rect(-38, -52, 76, 52, colour, 4),
              rect(-44, -68, 88, 20, lighter(colour), 5), rect(-8, -68, 16, 68, ribbon), scale=scale)


def _kitchen():
    pot = [line("M-16-78q-12-14 0-26t0-26M14-78q-12-14 0-26t0-26", WHITE, 7), tube("M-52-42H52", WOOD, 6),
           path("M-42-58H42V-20Q42 0 22 0H-22Q-42 0-42-20z", CORAL), rect(-47, -66, 94, 13, MILK, 6), paw(0, -24, 0.8)]
    return [at(-40, -118, cat(1, "wave", "happy", outfit(5)[1:], with_shadow=False, facing_right=True)),
            rect(-116, -118, 232, 118, STONE, 10),
            line("M-116-78H116M-116-40H116M-76-118v40M76-118v40M-90-78v38M90-78v38", darker(STONE), 3),
            path("M-52-8V-50a52 44 0 0 1 104 0V-8z", darker(WOOD, 0.6)),
            path("M-26-14Q-36-44-12-58Q-10-44 0-42Q0-66 14-76Q40-44 26-14z", gradient(GOLD, CORAL), stroke_width=3),
            rect(-126, -134, 252, 20, WOOD_LIGHT, 8), at(74, -134, pot), at(-86, -150, food(1), scale=0.55)]


def _wrapping_table():
    return [at(26, -120, cat(2, "tilt", "calm", outfit(2)[1:], with_shadow=False)), _table(PINK),
            _gift(-78, -132, SKY, CHERRY, 1), _gift(-80, -202, STRAW, LEAF_LIGHT, 0.66),
            at(92, -152, present(303), scale=0.55), heart(108, -312, 15, stroke_width=3),
            heart(-52, -300, 10, PINK, stroke_width=3)]


def _fitting_corner():
    mirror = [tube("M-30 0L0-50L30 0", WOOD, 8), ellipse(0, -190, 62, 138, HONEY_LIGHT),
              ellipse(0, -190, 48, 122, gradient("#f4fcff", SKY), stroke_width=3),
              line("M-28-220l36-50M-22-190l44-62", WHITE, 6)]
    stool = [mirrored(tube("M-46-80L-60-8", WOOD, 12)), rect(-76, -108, 152, 38, LILAC, 19)]
    return [at(66, -4, mirror), at(-38, 0, stool, at(0, -102, cat(3, "sit", "happy", outfit(9), with_shadow=False))),
            [twinkle(x, y, r, GOLD) for x, y, r in ((-116, -320, 15), (118, -338, 13), (40, -356, 10))]]


def _cupboard():
    wares = ((item(101), item(202), item(104)), (item(204), item(208), item(207)))
    return [at(0, -232, cat(4, "doze", "asleep", with_shadow=False), scale=0.9), rect(-112, -226, 224, 226, WOOD_LIGHT, 8),
            [[rect(-98, y - 36, 196, 68, darker(WOOD_LIGHT, 0.3), 6, stroke_width=3),
              [at(x, y, ware, scale=0.52) for x, ware in zip((-62, 0, 62), row)]]
             for y, row in zip((-174, -98), wares)],
            mirrored(rect(-98, -56, 94, 42, BLUE, 6, stroke_width=3), circle(-51, -35, 6, CREAM, stroke_width=3)),
            rect(-124, -238, 248, 18, WOOD, 8)]


def assets(_content):
    yield picture("Img/Atelier/bg_room.jpg", WIDTH, HEIGHT, _room())
    corners = {"food": _kitchen, "present": _wrapping_table, "power_up": _fitting_corner, "item_list": _cupboard}
    for name, corner in corners.items():
        yield picture(f"Img/Atelier/btn_{name}.png", 272, 440, flat(ellipse(0, 0, 132, 16, INK, opacity=0.18)), corner(),
                      view=(-136, -390, 272, 440))
