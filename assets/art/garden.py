"""The garden: one drawing, shown by day, at dusk and at night, with its sky and the small things that move in it.

What lies on the ground, the feeding mat too, is part of the drawing, so that it takes the light of each time."""

import math
import random

from draw import (BLUE, CORAL, CREAM, GOLD, INK, LEAF, LEAF_LIGHT, LILAC, MILK, ORANGE, PAPER, PINK, SAND, SKY, SLATE,
                  STONE, STRAW, WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse, flat, gradient, group,
                  lighter, line, mirrored, path, paw, picture, rect, star, tag, tube)

FOLDER = "Img/Home/MiniGarden1"
WIDTH, HEIGHT = 1334, 750
DENSITY = 1.5  # The garden can be zoomed into.
NOON, EVENING, NIGHT = TIMES = 1, 2, 3
LAMPLIT = 4

# What the light of each time does to red, green and blue.
LIGHT = {
    EVENING: ".92 0 0 0 .04  0 .82 0 0 .02  .04 .04 .62 0 .07  0 0 0 1 0",
    NIGHT: ".33 0 0 0 .02  0 .43 .03 0 .04  .04 .1 .48 0 .14  0 0 0 1 0",
    LAMPLIT: "1 .06 0 0 .03  0 .9 0 0 .01  0 0 .68 0 .02  0 0 0 1 0",
}
SKIES = {
    NOON: ("#62bdf0", "#a5defa", "#e6f7f4"),
    EVENING: ("#7a6fb8", "#e88f9c", "#ffb877", "#ffe6a3"),
    NIGHT: ("#141a46", "#283678", "#5660a6"),
}
CLOUDS = {NOON: (WHITE, "#d9eefb"), EVENING: ("#ffd9c2", "#f2a39b"), NIGHT: ("#59649f", "#434e8b")}
MOUNTAINS = {NOON: ("#9cc3e4", "#cde8ea"), EVENING: ("#a58cf0", "#f0c0f0"), NIGHT: ("#7f93c9", "#b4c8e0")}
LAMP = "#ffe08a"
GRASS = "#5fa353"
BLOSSOM = "#ffc9d4"
LANTERN_COLOURS = (CORAL, MILK, STRAW, SKY, PINK)


def lit(time, *shapes):
    """Shapes in the light of that time of day."""
    if time == NOON:
        return shapes
    light = tag("filter", tag("feColorMatrix", values=LIGHT[time]), id=f"light{time}", color_interpolation_filters="sRGB")
    return light + group(shapes, filter=f"url(#light{time})")


def half_lit(time, *shapes):
    """The same with some lamplight, for what the player must make out in the dark."""
    return [lit(time, shapes), time != NOON and group(lit(LAMPLIT, shapes), opacity=0.4)]


def shadow(x, y, rx, ry):
    return flat(ellipse(x, y, rx, ry, "#2f5a2a"), opacity=0.2)


def halo(x, y, rx, ry=None, strength="99"):
    return flat(ellipse(x, y, rx, ry or rx, gradient(LAMP + strength, LAMP + "30", LAMP + "00", kind="radial")))


def puffs(discs, colour, shade=None, outline=INK):
    """Discs (x, y, r) that merge into one soft shape, shaded from below: a bush, a crown, a cloud."""
    whole = "".join(circle(*disc) for disc in discs)
    return [outline and group(whole, stroke=outline, stroke_width=7, fill=outline),
            flat(whole, fill=shade or darker(colour, 0.16)),
            clipped(whole, flat((circle(x - r * 0.1, y - r * 0.2, r * 0.9) for x, y, r in discs), fill=colour))]


def bloom(x, y, colour, scale=1, heart=GOLD):
    petals = (at(0, 0, ellipse(0, -6.5, 4.6, 5.6), rotate=72 * n) for n in range(5))
    return at(x, y, group(petals, fill=colour), circle(0, 0, 3.2, heart), scale=scale, stroke="none")


def tuft(x, y, scale=1, colour=GRASS):
    return at(x, y, line("M-7 0q-1-7-6-11M0 0v-15M7 0q1-7 6-11", colour, 3), scale=scale)


def bush(x, y, scale, colour, flowers=None):
    discs = ((-42, -18, 22), (-20, -36, 27), (14, -40, 29), (42, -20, 23), (0, -18, 24), (-22, -14, 19), (22, -14, 19))
    spots = ((-42, -22), (-20, -44), (-8, -20), (14, -50), (24, -26), (46, -20))
    return at(x, y, shadow(4, 2, 70, 10), puffs(discs, colour),
              flowers and [bloom(*spot, flowers, 0.75, MILK) for spot in spots], scale=scale)


def tulip(x, y, colour, scale=1, lean=0):
    return at(x, y, line("M0 0v-34", darker(LEAF), 4), mirrored(path("M0 0q-18-6-17-28q15 8 17 28z", LEAF)),
              path("M-12-54l7 6 5-9 5 9 7-6q4 24-12 24t-12-24z", colour), scale=scale, rotate=lean, stroke_width=3)


VILLAGE = ((520, 243, CORAL), (556, 250, SLATE), (742, 252, ORANGE), (778, 244, SLATE), (812, 252, CORAL))


def _distance(time):
    chance = random.Random(3)
    cottages = (at(x, y, rect(-13, -14, 26, 18, MILK), path("M-18-13l8-12h20l8 12z", lighter(roof, 0.2)),
                   rect(-4, -9, 8, 7, SAND)) for x, y, roof in VILLAGE)
    woods = (circle(x, 292 + chance.randint(-7, 7), chance.randint(20, 30), chance.choice(("#7fc184", "#8cc98a")))
             for x in range(400, WIDTH + 30, 27))
    return flat(
        path("M380 260Q520 170 600 196T760 200Q850 170 905 128q22-12 44 0Q1030 190 1140 214T1334 190V330H380z",
             gradient(*MOUNTAINS[time])),
        path("M876 149l29-21q22-12 44 0l31 22-20 8-14-8-18 13-17-13-16 7z", "#f6fbff"),
        path("M380 232Q500 214 620 252Q760 212 900 250T1334 226V340H380z", gradient("#b4dfa6", "#a2d69c")),
        cottages, woods)


def _fence():
    pickets = (at(x, 346, path("M-12 0v-54q0-8 12-16q12 8 12 16V0z", MILK), flat(rect(4, -54, 6, 52, "#efe0bf")))
               for x in range(452, WIDTH + 20, 34))
    return group(rect(420, 296, 930, 9, SAND), rect(420, 324, 930, 9, SAND), pickets, stroke_width=3)


def _lawn():
    chance = random.Random(8)

    def scattered(count):
        for _ in range(count):
            x, y = chance.randint(10, WIDTH - 10), chance.randint(375, HEIGHT - 5)
            yield x, y, 0.45 + (y - 375) / 620

    patches = (ellipse(x, y, 110 * size, 20 * size, chance.choice(("#d8efa0", "#7dbd5e")), opacity=0.3)
               for x, y, size in scattered(30))
    trail = "M250 412C330 420 330 470 470 492S760 520 800 590 780 720 860 760H560C600 700 660 640 600 590S380 560 300 510 190 450 170 412z"
    stones = ((250, 446, 34), (320, 482, 36), (410, 513, 38), (510, 531, 40), (610, 548, 42), (694, 584, 45))
    return [flat(rect(0, 330, WIDTH, 420, gradient("#c6e68e", "#a3d474", "#80c062")), patches),
            [tuft(*spot) for spot in scattered(64)],
            [bloom(x, y, chance.choice((WHITE, WHITE, PINK, "#fff0a0")), size * 0.85) for x, y, size in scattered(60)],
            path(trail, "#ecdcaa", stroke="#cfdc92", stroke_width=12),
            [[ellipse(x, y + 4, r, r * 0.32, "#bdb39b", stroke_width=3), ellipse(x, y, r, r * 0.32, STONE, stroke_width=3)]
             for x, y, r in stones],
            [at(x, y, paw(0, 0, 0.36, "#d3bb80"), rotate=-50) for x, y in ((760, 622), (742, 606), (652, 612), (560, 566), (466, 540))]]


def _shoji(x, paper):
    lattice = "".join(f"M{x + 24 * n} 206v128" for n in range(1, 4)) + "".join(f"M{x} {206 + 32 * n}h96" for n in range(1, 4))
    return [rect(x, 206, 96, 128, paper), line(lattice, WOOD_LIGHT, 2.5), rect(x, 206, 96, 128, "none")]


def _room(paper, wall):
    """What is seen of the inside: two paper doors, slid open on a low table with the tea things."""
    return [rect(106, 206, 180, 128, wall), flat(rect(108, 304, 176, 29, "#cfd58c")), line("M108 304h176", WOOD, 3),
            group(circle(238, 250, 25, lighter(SKY, 0.5)), line("M230 227v46M246 227v46M214 256h48", WOOD, 2),
                  rect(128, 218, 30, 60, MILK), paw(143, 248, 0.5, CORAL),
                  line("M166 310v14M226 310v14", width=6), rect(154, 302, 84, 9, WOOD, 4),
                  line("M194 292l9-6"), circle(185, 292, 9, SLATE), rect(210, 292, 10, 10, MILK, 2), stroke_width=2.5),
            _shoji(10, paper), _shoji(286, paper)]


def _roof():
    slope = path("M-10 96H356Q392 150 462 170l-6 16H-10z", gradient("#8aa2c4", SLATE))
    tiles = (line(f"M{x} {y}q15 13 30 0", "#55698c", 2.5) for row, y in enumerate((112, 134, 156))
             for x in range(-20 + 15 * (row % 2), 460, 30))
    return [slope, clipped(slope, tiles), [circle(x, 184, 9, "#9db2cf", stroke_width=3) for x in range(6, 460, 28)],
            rect(-10, 84, 376, 17, "#5b7196", 8),
            at(360, 84, path("M-16 14v-30l10 8h12l10-8v30z", "#5b7196"), line("M-6 2v1M6 2v1", CREAM), stroke_width=3)]


def _house():
    deck = path("M-10 336H412l50 48H-10z", gradient("#d9a468", "#ebbd82"))
    return [shadow(210, 418, 280, 20), flat(rect(0, 390, 440, 26, "#5c4a30"), opacity=0.55),
            rect(-10, 180, 414, 158, PAPER), flat(rect(0, 182, 402, 20, SAND)), _room(MILK, "#f0d9a8"),
            rect(388, 182, 18, 156, WOOD), _roof(),
            [rect(x, 392, 20, 30, WOOD, 3) for x in (40, 424)], deck,
            clipped(deck, line("M0 348h470M0 360h470M0 372h470M90 336v12M260 348v12M150 360v12M350 372v12", "#c08c52", 2)),
            rect(-10, 384, 472, 14, "#c08c52", 3),
            group(rect(22, 350, 74, 20, CORAL, 10), line("M54 359h10", darker(CORAL)),
                  rect(160, 404, 112, 24, "#cfc8b6", 12), ellipse(204, 408, 9, 5, CORAL), ellipse(226, 408, 9, 5, CORAL),
                  stroke_width=3)]


def _cherry_tree():
    chance = random.Random(5)
    crown = ((1098, 176, 44), (1150, 130, 54), (1226, 104, 60), (1310, 110, 66), (1166, 196, 46), (1246, 180, 60),
             (1326, 196, 52), (1062, 204, 26), (1114, 214, 28), (1190, 152, 36))
    blossoms = (bloom(x + r * 0.62 * math.cos(turn), y + r * 0.62 * math.sin(turn), chance.choice((WHITE, "#ff9fb4")),
                      chance.uniform(0.5, 0.85), "#ffe9a8")
                for x, y, r in crown for turn in (chance.uniform(0, 1.4) + 2.1 * n for n in range(3)))
    fallen = (ellipse(chance.gauss(1220, 70), chance.gauss(394, 11), 4, 2.2, BLOSSOM) for _ in range(46))
    return [shadow(1225, 392, 140, 22), flat(fallen),
            path("M1216 392q24-20 20-84q-4-40-56-76l16-14q34 20 52 44l6-50h30q-8 60-4 104t26 76q-24 6-40-2q-24 10-50 2z", WOOD),
            line("M1254 300q4 26-2 52M1268 330q0 20 8 38", darker(WOOD), 3), puffs(crown, BLOSSOM, "#f5a3b9"), blossoms]


def _lantern_places():
    """Along a cord that sags from the eaves to the tree."""
    for n in range(1, 9):
        share = n / 9
        yield 450 + 612 * share, 168 - 16 * share + 96 * share * (1 - share), LANTERN_COLOURS[n % 5]


def _paper_lanterns(glowing):
    return [at(x, y + 17, ellipse(0, 0, 12, 13, gradient("#fffbe0", lighter(colour, 0.1), kind="radial") if glowing else colour),
               line("M-10-4h20M-10 4h20", darker(colour, 0.15), 1.2), line("M-5-14h10M-5 14h10", width=4), stroke_width=2.5)
            for x, y, colour in _lantern_places()]


def _stone_lantern(window):
    return at(1002, 560, shadow(2, 0, 34, 8), path("M-20 0q2-10 12-12v-20h16v20q10 2 12 12z", "#cfc8b6"),
              rect(-16, -62, 32, 26, STONE), rect(-22, -38, 44, 8, "#cfc8b6", 3), circle(0, -84, 6, STONE),
              path("M-30-60q20-8 24-20h12q4 12 24 20z", "#b9b3a3"), rect(-7, -56, 14, 14, window, 3), stroke_width=3)


def _playthings():
    yarn = [line("M10 10q22 10 34 0t28 4", CORAL, 3), circle(0, 0, 15, CORAL),
            line("M-11-8q12 2 19 18M-3-13q11 4 16 15M-14 1q9 1 14 13", darker(CORAL), 2)]
    box = [path("M-38-40l-14-14h78l12 14z", "#c79458"), rect(-38, -40, 76, 40, "#e2b273"),
           path("M-38-40l-12 14h76l12-14z", "#efc88f"), circle(0, -12, 7, ORANGE, stroke_width=2)]
    return group(at(300, 590, shadow(0, 14, 20, 5), yarn), at(62, 478, shadow(4, 0, 52, 8), box), stroke_width=3)


def _flower_beds():
    tulips = ((902, 752, CORAL, 1, -8), (936, 762, STRAW, 1.15, 3), (968, 756, PINK, 0.9, 10),
              (404, 760, STRAW, 0.95, -8), (436, 766, CORAL, 1.1, 4), (468, 762, MILK, 0.85, 12))
    return [bush(10, 640, 1.15, LEAF, LILAC), bush(1318, 764, 1.1, LEAF, PINK), [tulip(*each) for each in tulips]]


# Where the low sun or the lamps reach the scenery: (x, y, rx, ry, strength).
POOLS = {
    EVENING: ((690, 440, 760, 330, 1), (200, 370, 340, 130, 0.9), (1130, 170, 240, 180, 0.9)),
    NIGHT: ((200, 360, 380, 170, 1), (640, 560, 560, 230, 0.75), (1002, 540, 170, 100, 0.8), (1170, 190, 250, 180, 0.75),
            (760, 290, 400, 90, 0.4), (1170, 540, 220, 170, 0.25)),
}


def _pools_of_light(time, scenery):
    soft = gradient("#ffffffff", "#ffffffb0", "#ffffff40", "#ffffff00", kind="radial")
    mask = tag("mask", flat(ellipse(*place, soft, opacity=strength) for *place, strength in POOLS[time]), id="pools")
    return [mask, group(lit(LAMPLIT, scenery), mask="url(#pools)")]


def _lamplight(time):
    strength = "cc" if time == NIGHT else "66"
    return [_room("#ffedb0", "#ffd98a"),
            halo(196, 268, 260, 130, "44"),
            flat(rect(x - 4, y - 9, 8, 7, LAMP) for x, y, _ in VILLAGE),
            [halo(x, y + 17, 46, strength=strength) for x, y, _ in _lantern_places()], _paper_lanterns(True),
            halo(1002, 511, 70, strength=strength), flat(rect(996, 505, 12, 12, "#fff3c0", 3))]


def garden(time):
    """Everything but the sky and the fields."""
    hedge = [bush(500, 368, 0.8, LEAF, BLUE), bush(770, 360, 0.6, LEAF_LIGHT, WHITE), bush(1010, 362, 0.62, LEAF, CORAL),
             bush(1322, 400, 0.8, LEAF_LIGHT, STRAW)]
    scenery = [_distance(time), _lawn(), _fence(), line("M450 168Q756 208 1062 152", width=2), _paper_lanterns(False),
               _cherry_tree(), hedge, _house(), _stone_lantern("#7d7462"), _playthings(), _feeding_mat(), _flower_beds()]
    return [lit(time, scenery), time != NOON and [_pools_of_light(time, scenery), _lamplight(time)]]


def _clouds(time):
    shapes = (((-84, 16, 20), (-48, 0, 32), (0, -12, 42), (48, 4, 31), (84, 18, 18), (-20, 16, 24), (22, 16, 24)),
              ((-56, 12, 17), (-24, -2, 28), (18, 0, 24), (50, 12, 16), (0, 12, 18)),
              ((-72, 12, 12), (-46, 6, 18), (-14, 0, 23), (20, 4, 20), (48, 9, 15), (70, 13, 11)))
    for number, discs in enumerate(shapes, 1):
        yield picture(f"{FOLDER}/Cloud/bg_cloud_{number}_{time}.png", 220, 110, puffs(discs, *CLOUDS[time], outline=None),
                      view=(-110, -60, 220, 110))


def sky(time):
    chance = random.Random(2)
    stars = (circle(chance.uniform(0, WIDTH), chance.uniform(0, 230), chance.uniform(0.8, 2), WHITE, opacity=chance.uniform(0.3, 0.9))
             for _ in range(170))
    lights = {
        NOON: [halo(690, 74, 120), circle(690, 74, 34, "#fff6c4")],
        EVENING: [halo(664, 196, 330, 190, "ff"), circle(664, 196, 58, gradient("#fff6c4", "#ffb25e"))],
        NIGHT: [stars, halo(680, 92, 130, strength="66"), circle(680, 92, 42, "#fff3bd"), paw(682, 94, 1.15, "#f3df9a")],
    }
    return flat(rect(0, 0, WIDTH, 300, gradient(*SKIES[time])), lights[time])


def _small(name, width, height, *shapes):
    return picture(f"{FOLDER}/Stage/Sky/{name}.png", 2 * width, 2 * height, shapes, view=(-width / 2, -height / 2, width, height))


def _small_things():
    yield _small("bird", 32, 16, line("M-13 0q7-8 13 3q6-11 13-3", WHITE, 2.6))
    yield _small("dragonfly", 40, 24, group(ellipse(-6, -5, 3, 6), ellipse(0, -5, 3, 6), fill=MILK, stroke_width=1.2),
                 line("M-10 2h27", "#d9482b", 3.5), circle(-13, 2, 3.5, CORAL, stroke_width=1.2))
    yield _small("shooting_star", 120, 14, flat(path("M58-1L-52-2.5v5z", gradient("#ffffffff", "#ffffff00", kind="across")),
                                                star(-52, 0, 7, WHITE, 4)))


def _feeding_mat():
    """The cloth on the lawn where the food is put out, under the feeding button."""
    cloth = path("M-78-24H78l20 46H-98z", MILK)
    checks = [line(f"M{x * 0.8} -24L{x} 22", CORAL, 13, stroke_linecap="butt") for x in range(-84, 85, 28)]
    return at(676, 673, shadow(0, 20, 108, 12), cloth,
              clipped(cloth, group(checks, opacity=0.4), line("M-100-13h200M-100 9h200", CORAL, 11, opacity=0.4)),
              path("M-78-24H78l20 46H-98z", "none"), ellipse(0, -3, 52, 15, MILK, stroke_width=3),
              ellipse(0, -4, 36, 8, "#f0e6cf", stroke="none"))


def _furniture():
    board = [shadow(0, 78, 90, 7), mirrored(tube("M70 20v56", WOOD, 7)), rect(-100, -38, 200, 76, WOOD_LIGHT, 8),
             path("M-108-36l10-14H98l10 14z", CORAL)]
    yield picture("Img/Home/notice_board.png", 448, 280, board, view=(-112, -54, 224, 140))


def _button_icons():
    icons = {
        "mission": [rect(-21, -25, 42, 53, WOOD_LIGHT, 6), rect(-14, -16, 28, 37, MILK, 2, stroke_width=2.5),
                    rect(-9, -30, 18, 11, GOLD, 4, stroke_width=3), line("M-8 2l6 7 10-14", LEAF, 5)],
        "letter": [rect(-27, -19, 54, 39, MILK, 5), line("M-25-16L0 4l25-20", width=3),
                   circle(0, 4, 10, CORAL, stroke_width=2.5), paw(0, 4.5, 0.34)],
    }
    for name, shapes in icons.items():
        yield picture(f"Img/Home/icon_{name}.png", 96, 96, shapes, view=(-34, -34, 68, 68))
    yield picture("Img/Home/stamp.png", 144, 144, circle(0, 0, 32, "#ffffff99", stroke="#e0533d", stroke_width=5),
                  paw(0, 2, 1.25, "#e0533d"), view=(-36, -36, 72, 72))


def _login_nook():
    """An arched view of the lawn, for the cat that hands out the login bonus."""
    arch = "M-160 230V-70a160 160 0 01320 0v300z"
    view = [flat(rect(-160, -230, 320, 460, gradient(*SKIES[NOON], SKIES[NOON][-1])), path("M-160 40Q-40-10 160 30v200h-320z", "#a3d474")),
            at(-50, -140, puffs(((-34, 8, 16), (-6, -4, 25), (26, 6, 18)), *CLOUDS[NOON], outline=None)),
            bush(-130, 60, 0.8, LEAF, BLUE), bush(130, 56, 0.7, LEAF_LIGHT, CORAL),
            tulip(-128, 226, CORAL, lean=-6), tulip(130, 228, STRAW, lean=6), bloom(-70, 206, WHITE), bloom(76, 210, PINK)]
    return picture("Img/Home/login_nook.png", 330, 470, clipped(path(arch), view), path(arch, "none"), view=(-165, -235, 330, 470))


def assets(content):
    for time in TIMES:
        yield picture(f"{FOLDER}/Stage/bg_1_2_{time}.png", round(WIDTH * DENSITY), round(HEIGHT * DENSITY), garden(time),
                      view=(0, 0, WIDTH, HEIGHT))
        yield picture(f"{FOLDER}/Stage/Sky/bg_sky_{time}.png", WIDTH, 300, sky(time))
        yield from _clouds(time)
    yield from _small_things()
    yield from _furniture()
    yield from _button_icons()
    yield _login_nook()
