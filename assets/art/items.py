"""Coins, the ticket, materials, foods and presents. Each is drawn around the origin, within 56 of it.

Other pictures may use the drawings by name, or by id through `item`, `food` and `present`.
"""

from art.kit import THUMB_SIDES, shine
from draw import (BLUE, CORAL, CREAM, GOLD, GREY, HONEY, HONEY_LIGHT, INK, LAWN, LEAF, LEAF_LIGHT, LILAC, MILK, ORANGE,
                  PINK, SAND, SKY, SLATE, STRAW, WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse,
                  flat, gradient, group, heart, lighter, line, mirrored, path, paw, picture, rect, star, text, tube)

VIEW = (-62, -62, 124, 124)
MATERIAL_TYPE = 3
GOLD_FILL = gradient("#fff08a", GOLD, "#f5b81e")
OLD_GOLD = "#c9961a"
WOOL, WOOL_SHADE = "#ffa9bd", "#e2738f"
TUNA = "#ea5560"


def fine(*shapes):
    """Small parts, with a thinner outline."""
    return group(shapes, stroke_width=2.5)


def shaded(outline, fill, *inside):
    """A filled outline with markings that stop at its edge."""
    return [path(outline, fill, stroke="none"), clipped(path(outline), inside), line(outline)]


def twinkles(*spots, fill=WHITE):
    return [star(x, y, r, fill, 4, 0.34, stroke_width=2) for x, y, r in spots]


def steam(y, *xs):
    return [line(f"M{x} {y}q-7-6 0-12t0-12", "#d8c2a0", 4) for x in xs]


def leaf(x, y, turn, scale=1, fill=LEAF):
    """It grows upwards from (x, y), 40 long."""
    return at(x, y, path("M0 0C-20-10-14-30 0-40 14-30 20-10 0 0z", fill), line("M0-3v-25", darker(fill, 0.3), 2.5),
              rotate=turn, scale=scale)


def plate(y, rim, rx=55, ry=27):
    return [ellipse(0, y + 5, rx - 3, ry, darker(rim, 0.15)), ellipse(0, y, rx, ry, WHITE),
            ellipse(0, y, rx - 7, ry - 6, "none", stroke=rim, stroke_width=3.5)]


def fish(back, belly, *markings, eye=None):
    """It faces left and is 104 long."""
    body = "M-52 2C-38-26 6-27 32-3V5C6 27-38 26-52 2z"
    fin = darker(back, 0.12)
    return [path("M27 1L51-20q-3 14-8 21 5 7 8 21z", fin), path("M-16-17q12-17 26-8l2 13z", fin),
            shaded(body, back, flat(ellipse(-12, 22, 48, 19, belly)), markings),
            line("M-27-11q7 12 0 24", width=2.5),
            eye or [flat(circle(-37, -2, 3.6, INK), circle(-38, -3.4, 1.2, WHITE))]]


def free_coin():
    """A bunch of foxtail grass."""
    bristles = mirrored(line("".join(f"M0 {y}l16-13" for y in range(-14, 30, 7)), darker(LEAF), 2))
    seeds = flat(circle(x, y + x, 2, LEAF) for x in (-3.5, 3.5) for y in range(-13, 20, 8))
    ear = [bristles, line("M0-20v-11M0-20l8-10M0-20l-8-10", darker(LEAF), 2),
           rect(-10, -25, 20, 52, gradient("#ecf0a0", "#a8d470"), 10), seeds]
    bow = mirrored(path("M0 0C-10-16-24-10-21 0s13 8 21 0z", CORAL)) + circle(0, 0, 5, CORAL)
    return [tube("M6 53Q0 20-20 4M-6 53Q0 20 20 4M0 54V0", LEAF_LIGHT, 3),
            at(-31, -10, ear, rotate=-36, scale=0.92), at(31, -10, ear, rotate=36, scale=0.92), at(0, -24, ear),
            at(0, 33, fine(bow))]


def paid_coin():
    ridges = "".join(f"M{-w} {y}h{2 * w}" for y, w in ((-33, 13), (-24, 20), (24, 20), (33, 13)))
    coin = [rect(-32, -49, 70, 101, "#dba21c", 35), rect(-36, -51, 70, 101, GOLD_FILL, 35),
            at(-1, 0, line(ridges, OLD_GOLD, 3), circle(0, 0, 18, "none", stroke=OLD_GOLD, stroke_width=3),
               paw(0, 1, 0.72, OLD_GOLD)), shine("M-28-12q-1-24 16-31", 5)]
    return [at(0, 0, coin, rotate=14), twinkles((44, -38, 12), (-46, 34, 9))]


def ticket():
    slip = "M-52-30H52v20a10 10 0 000 20v20H-52V10a10 10 0 000-20z"
    return [at(2, 2, path(slip, STRAW), rotate=4, scale=0.96),
            at(0, -2, path(slip, gradient("#fb9a88", CORAL)), rect(-36, -22, 72, 44, CREAM, 6, stroke=GOLD, stroke_width=3),
               text(0, -3, "フクビキ", 16, "#cf4434", "#cf4434", stroke_width=1), paw(0, 10, 0.5, HONEY),
               flat(star(-21, 10, 7, HONEY), star(21, 10, 7, HONEY)), rotate=-15), twinkles((-40, -42, 10), fill=GOLD)]


def carrot():
    root = "M-19-18C-20-34 20-34 19-18 18 8 9 44 0 60-9 44-18 8-19-18z"
    return at(0, 2, leaf(-3, -24, -34, 0.9), leaf(3, -24, 34, 0.9), leaf(0, -24, 0, 1, LEAF_LIGHT),
              shaded(root, gradient("#ffab5c", "#f57c2a", kind="across"), line("M-20-6h13M20 8H6M-14 22h10M12 36H3", "#cf5f18", 3)),
              shine("M-9-20q-2 4-2 8", 4), rotate=40)


def small_fish():
    spots = flat(circle(x, -7, 2.2, SLATE) for x in (-14, -4, 6))
    one = fish("#9dbfdc", "#f1f6fa", spots)
    return [at(8, -22, one, scale=0.8, rotate=14), at(-2, 20, one, scale=0.98, rotate=8),
            fine(circle(-46, -22, 5, lighter(SKY)), circle(-50, -38, 3.5, lighter(SKY)))]


def egg():
    shell = "M0-50C22-50 35-16 35 4 35 26 20 38 0 38S-35 26-35 4C-35-16-22-50 0-50z"
    nest = "M-51 16Q0 40 51 16C52 42 28 52 0 52S-52 42-51 16z"
    return [ellipse(0, 18, 50, 13, darker(STRAW)),
            shaded(shell, "#f6dfba", flat(ellipse(-7, -12, 35, 44, MILK), (circle(*dot, SAND) for dot in ((14, -14, 2), (20, -3, 1.6), (10, 0, 1.4))))),
            shaded(nest, STRAW, line("M-48 26q20 14 44 11M-30 43q24 6 44-2M8 35q22-1 38-10M22 45q12-3 20-9", "#c79a3e", 2.5))]


def vine_fruit():
    """One fruit, hanging from the origin."""
    return [path("M0 0C18 0 18 28 0 44-18 28-18 0 0 0z", gradient("#cfe67e", "#8fc04e")), shine("M-6 12q-2 7 1 13", 3.5),
            fine(path("M-10 5L-6-3H6l4 8-7-1-3 6-3-6z", LEAF))]


def silver_vine():
    return [leaf(-8, -24, -58, 1.15), leaf(8, -27, 48, 1.05, LEAF_LIGHT), line("M-20-22l-4 22M2-26L3 10M22-26l8 20"),
            tube("M-44-14Q0-32 44-24", WOOD, 4), at(-24, -2, vine_fruit(), rotate=16), at(30, -8, vine_fruit(), rotate=-14),
            at(3, 9, vine_fruit())]


def flake(x, y, turn, scale=1):
    return at(x, y, path("M-13 4C-10-10 2-2 9-11 16-6 13 4 6 5S-4 5-8 11z", "#f5bd9c", stroke_width=2.2),
              line("M-6 2Q0-2 7-3", "#d98a66", 2), rotate=turn, scale=scale)


def bonito():
    block = "M-54 10C-34-22 22-30 54-8 30 16-24 24-54 10z"
    heap = ((-22, 26, 20), (0, 20, -30), (22, 26, 70), (-36, 40, -20), (-12, 40, 150), (12, 40, 10), (35, 40, -50))
    return [at(0, -17, shaded(block, "#96552f", flat(path("M8-40Q-2-6 18 20H60V-40z", "#c9694f")),
                              line("M-42 8Q-20-6 0-8M-26 12Q-10 4 2 3", "#6e3a1e", 2.5), shine("M18-13q12-1 22 3", 4)), rotate=-12),
            [flake(*place, 1.25) for place in heap]]


def milk():
    bottle = "M-16-40H16v10C16-20 29-18 29-2V44q0 9-9 9H-20q-9 0-9-9V-2C-29-18-16-20-16-30z"
    return at(0, 0, shaded(bottle, "#dff1fa", flat(path("M-30-20q15-7 30-2t30 0V60H-30z", WHITE), rect(-30, 6, 60, 32, SKY))),
              paw(0, 23, 0.75), rect(-21, -53, 42, 15, CORAL, 6), shine("M-13-47h12", 3), rotate=8)


def tuna_slice():
    return shaded("M-11-20q14-7 24 0L10 20q-12 5-23 0z", gradient("#f6767c", TUNA),
                  line("M-14-4l28-11M-14 8l28-11M-14 20l28-11", "#ffc2c0", 2.2))


def tuna():
    grain = "#ffc2c0"
    return [path("M-56 30C-40-8 30-14 56 8 44 46-26 56-56 30z", LEAF), line("M-46 31L46 12", darker(LEAF), 2.5),
            shaded("M-42-8L-10-34 44-24 18 4z", "#f7868a", line("M-32-4Q-24-24 4-34M-14 0Q-6-20 22-30M4 4Q12-14 38-26", grain, 2.5)),
            path("M18 4L44-24V4L18 36z", darker(TUNA, 0.15)),
            shaded("M-42-8L18 4V36L-42 22z", TUNA, line("M-32-8q-6 16 0 34M-14-4q-6 16 0 34M4 0q-6 16 0 34", grain, 2.5))]


def yarn():
    """A hank in its paper band."""
    hank = "M0-20C20-32 56-32 56 0S20 32 0 20C-20 32-56 32-56 0S-20-32 0-20z"
    strands = mirrored(line("M0-12C22-22 40-24 54-12M0-4C22-10 40-12 57-3M0 4C22 10 40 12 57 5M0 12C22 22 40 24 54 14", WOOL_SHADE, 2.5))
    return [tube("M26 8C50 20 44 46 22 42S4 46-4 52", WOOL, 2.5),
            at(0, -4, shaded(hank, WOOL, strands), rect(-14, -24, 28, 48, CREAM, 4), flat(heart(0, 1, 9)), rotate=-28)]


def acorn():
    cap = "M-35-6C-38-42 38-42 35-6Q0 4-35-6z"
    scales = "".join(f"M{x}-40l36 44M{x + 36}-40l-36 44" for x in range(-66, 40, 14))
    return [tube("M0-32q0-9 6-13", WOOD, 4),
            path("M-29-8C-34 22-16 40-4 44l4 6 4-6C16 40 34 22 29-8z", gradient("#e6a45a", "#b96f30")), shine("M-19 8q1 14 9 22", 5),
            shaded(cap, "#96683f", line(scales, "#6f4826", 2))]


def feather(colour=SKY):
    """Upright, with its quill at (0, 56)."""
    vane = "M0 36C-16 30-22 18-22 6l9 3-9-12C-22-26-12-46 2-58 14-44 21-30 22-14l-9 9 9-1C22 14 16 30 0 36z"
    return [shaded(vane, gradient(darker(colour, 0.05), colour, WHITE),
                   line("M0 22l-13-9M0-4l-14-14M0-22l-9-11M0 14l14-9M0-12l13-14", darker(colour, 0.22), 2)),
            line("M0 56V-34", width=3.5)]


def shell(colour="#ffc4cf"):
    fan = "M0 42L-46 4C-58-6-50-24-38-22-38-38-22-44-14-37-8-50 8-50 14-37 22-44 38-38 38-22 50-24 58-6 46 4z"
    return [path("M-22 24l-3 22h50l-3-22z", darker(colour, 0.1)),
            shaded(fan, gradient(colour, lighter(colour, 0.7)), mirrored(line("M-2 36L-14-37M-4 36L-38-22", darker(colour, 0.25), 2.5))),
            shine("M-4-34q4-4 8 0", 4)]


def halo(r):
    return flat(circle(0, 0, r, gradient("#ffe97aff", "#ffe97ac0", "#ffe97a00", kind="radial")))


def star_piece():
    facets = flat((at(0, 0, path("M0 0V-46L14-19z", "#f7b82a"), rotate=72 * n) for n in range(5)))
    return [halo(60), at(0, 3, flat(star(0, 0, 46, "#ffe96a", inner=0.52)), facets, star(0, 0, 46, "none", inner=0.52), rotate=14),
            twinkles((-40, -36, 11), (46, 34, 8), fill=lighter(SKY)), twinkles((42, -40, 7))]


def thread():
    turns = "".join(f"M-25 {y}q25 10 50 0" for y in range(-24, 30, 10))
    return at(-4, 0, ellipse(0, 38, 35, 13, WOOD_LIGHT), path("M-26-34V32q26 14 52 0v-66z", WHITE), line(turns, "#d5cdbb", 2.2),
              ellipse(0, -36, 35, 13, lighter(WOOD_LIGHT, 0.2)), fine(ellipse(0, -37, 8, 3.5, WOOD)),
              tube("M27 4C48 0 38 28 54 28", WHITE, 2), rotate=-12)


def ribbon(colour="#ab86dc"):
    silk = gradient(lighter(colour, 0.3), colour)
    half = [path("M-6-4L-40 38l16-1 5 14L3 2z", darker(colour, 0.1)), path("M-4-12C-24-42-54-44-53-12S-26 12-4-2z", silk),
            line("M-10-10q-10-8-20-8M-10-5q-8 3-16 2", darker(colour, 0.3), 2.5), shine("M-45-16q1-11 10-12", 4)]
    return [mirrored(half), rect(-11, -20, 22, 25, silk, 8)]


def gold_button():
    holes = (circle(x, y, 5, "#8a5c14") for x in (-10, 10) for y in (-10, 10))
    return [circle(0, 4, 45, "#dba21c"), circle(0, -1, 45, GOLD_FILL),
            at(0, -1, circle(0, 0, 31, gradient("#f5b81e", "#ffe45e"), stroke=OLD_GOLD), fine(holes), rotate=15),
            shine("M-37-10q5-20 24-27", 5), twinkles((41, -39, 14), (-46, 40, 9))]


def kibble():
    rows = ((-26, (-9, 9)), (-15, (-22, -2, 19)), (-4, (-31, -11, 10, 30)))
    colours = ("#c47f3e", ORANGE, "#dda05a")
    bits = (heart(x, y, 11, ORANGE) if (x + y) % 3 == 1 else circle(x, y, 10.5, colours[(x + y) % 3]) for y, xs in rows for x in xs)
    return [ellipse(0, 0, 43, 11, darker(CORAL)), fine(bits), leaf(6, -32, 30, 0.5, LEAF_LIGHT),
            path("M-43 0Q0 18 43 0L54 36Q0 58-54 36z", gradient("#fb9a88", CORAL)), at(0, 27, carrot(), scale=0.36, rotate=25),
            shine("M-38 12l-5 18", 4)]


def rice_bowl():
    bowl = "M-48-2Q0 14 48-2C48 26 30 42 0 42S-48 26-48-2z"
    dots = flat(circle(x, y, 4, WHITE) for x, y in ((-32, 15), (-16, 28), (0, 18), (16, 28), (32, 15)))
    return [steam(-30, -38, 40), rect(-19, 36, 38, 15, SLATE, 5),
            path("M-44 4c-6-12 2-18 6-19 0-10 8-15 15-14 6-11 17-9 23-7 8-4 18-1 22 7 9-1 16 6 15 14 7 3 11 11 7 19L0 20z", WHITE),
            line("M-33-7l4-2M-20 0h4M27-4l4 2M10 1h4", "#d5cdbb", 2.5),
            [flake(*place) for place in ((-15, -22, 10), (14, -22, 80), (0, -35, -20), (0, -15, 160))],
            shaded(bowl, gradient(BLUE, "#5590c8"), dots)]


def grilled_fish():
    marks = line("M-10-14l-7 20M3-13l-7 20M16-9l-6 16", "#7a3f18", 4)
    return [plate(20, BLUE), leaf(14, 30, 80, 0.8), at(0, 8, fish("#d9913f", "#fbe0a6", marks, eye=line("M-42-2q4 5 8 0", width=2.5)), rotate=-6, scale=0.96),
            fine(path("M8 34a15 15 0 0030-4z", "#ffe96a")), steam(-24, -22, 0, 22)]


def soup():
    handle = tube("M-44 6c-14-2-12 20 4 18", LEAF_LIGHT, 4)
    slices = (at(x, y, ellipse(0, 0, 8, 5, ORANGE), flat(ellipse(0, 0, 3, 1.8, HONEY_LIGHT))) for x, y in ((-21, -2), (4, -8), (17, 4)))
    return [steam(-28, -20, 0, 20), ellipse(0, 41, 44, 11, MILK), mirrored(handle),
            path("M-46-2C-46 30-26 44 0 44S46 30 46-2z", gradient(LAWN, LEAF)), ellipse(0, -2, 46, 20, lighter(LAWN, 0.5)),
            fine(ellipse(0, -1, 39, 15, "#fffdf2")), group(slices, stroke="#cf5f18", stroke_width=2),
            flat(circle(x, y, 2.2, LEAF) for x, y in ((-5, 5), (-10, -8), (26, -4), (0, 8))), paw(0, 31, 0.5)]


def omelette():
    egg_roll = "M-46 20C-44-12-20-26 2-26S46-10 46 18C30 36-28 38-46 20z"
    return [plate(18, PINK), leaf(22, 4, 24, 1.05, LEAF_LIGHT), leaf(26, 6, 54, 0.85),
            shaded(egg_roll, "#f9bf35", flat(ellipse(-2, -3, 46, 28, "#ffe066"))), shine("M-33 2q5-14 18-19", 5),
            paw(1, 3, 1.05, "#e5472f"), circle(38, 31, 9, "#ef5540", stroke_width=3), flat(star(38, 25, 5, LEAF)), steam(-30, -26, -6)]


def sashimi():
    hull = "M-57-4Q-30 14 0 14H54L46 42H-26Q-48 30-57-4z"
    return [line("M38 10V-50", width=3.5), fine(path("M38-50H12l7 9-7 9H38z", BLUE)), flat(circle(28, -41, 4, WHITE)),
            leaf(-22, 12, -32, 1.25), leaf(-14, 8, -4, 1.2, LEAF_LIGHT), circle(42, 6, 11, WHITE, stroke_width=3),
            [at(x, y, tuna_slice(), rotate=turn, stroke_width=3) for x, y, turn in ((-24, 1, -8), (-8, -3, 4), (8, -2, 14), (24, 3, 26))],
            shaded(hull, gradient("#f0c78c", WOOD_LIGHT), line("M-48 16Q-28 28 0 28H52", WOOD, 2.5), line("M-57 0Q-30 18 0 18H54", WOOD, 5)),
            rect(-24, 42, 14, 8, WOOD, 2), rect(24, 42, 14, 8, WOOD, 2)]


def parfait():
    glass = "M-31-14H31C30 12 18 30 4 34V46H-4V34C-18 30-30 12-31-14z"
    layers = flat(rect(-32, -6, 64, 11, LAWN), rect(-32, 5, 64, 10, MILK), rect(-32, 15, 64, 10, PINK), rect(-32, 25, 64, 9, HONEY_LIGHT))
    cream = "M-29-12C-38-22-26-30-19-29-22-40-10-44-4-44-2-48 0-52-1-55 10-52 14-46 12-42 20-40 22-34 20-29 30-29 36-20 29-12z"
    return [tube("M16-24L36-51", SAND, 6), line("M27-44l6 4M21-36l6 4", WOOD, 2.5), path(cream, MILK),
            line("M-19-29q16 5 30-1M-4-44q6 4 16 2", SAND, 2.5), leaf(-22, -22, -40, 0.6), ellipse(0, 49, 21, 6, "#dff1fa"),
            shaded(glass, "#dff1fa", layers, shine("M-21-6q2 16 10 26", 4)),
            at(-12, -30, vine_fruit(), scale=0.55, rotate=50, stroke_width=5), at(14, -28, vine_fruit(), scale=0.55, rotate=-50, stroke_width=5),
            twinkles((-44, 10, 8), (44, 2, 7), fill=PINK)]


def cake_tier(y, r, height, sponge):
    side = f"M{-r} {y}v{height}a{r} 10 0 00{2 * r} 0v{-height}a{r} 10 0 00{-2 * r} 0z"
    drips = (circle(r * n / 3.5, y + 12 - abs(n) * 1.6, r / 6, WHITE) for n in range(-3, 4))
    return shaded(side, sponge, flat(ellipse(0, y + 1, r + 4, 12, WHITE), drips),
                  line(f"M{-r} {y + height - 6}a{r} 10 0 00{2 * r} 0", MILK, 3))


def cake():
    berry = path("M0-9C7-6 10 6 0 6S-7-6 0-9z", "#ef5540", stroke_width=2.5)
    return [ellipse(0, 43, 55, 12, lighter(SKY)), cake_tier(12, 44, 27, PINK), cake_tier(-16, 28, 24, STRAW),
            [at(x, y, berry) for x, y in ((-36, 9), (36, 9), (-18, 17), (18, 17), (0, 19))],
            at(0, -34, fish(BLUE, WHITE), scale=0.56, rotate=12, stroke_width=5.5), twinkles((-44, -28, 9), (45, -16, 7), fill=GOLD)]


def yarn_ball():
    ball = "M-43 0a43 43 0 1086 0 43 43 0 10-86 0z"
    across = line("".join(f"M-50 {y}q50-20 100 0" for y in range(-28, 56, 12)), WOOL_SHADE, 2.5)
    band = [path("M-10-48Q-34 0-10 48H22Q-2 0 22-48z", lighter(WOOL, 0.2), stroke=WOOL_SHADE, stroke_width=3),
            line("M1-48Q-23 0 1 48M12-48Q-12 0 12 48", WOOL_SHADE, 2.5)]
    return [tube("M-6 36C16 56 28 34 40 40S50 52 54 46", WOOL, 2.5), at(-5, -5, shaded(ball, WOOL, across, band), rotate=30), shine("M-38-16q5-14 18-21", 4)]


def spinning_top():
    body = "M-38-12C-40 18-16 36-4 40L0 50 4 40C16 36 40 18 38-12z"
    rings = (ellipse(0, -13, r, r * 0.4, fill, stroke="none") for r, fill in ((30, CORAL), (22, MILK), (14, LEAF)))
    return [line("M-34 44q8 10 24 10M16 52q16-2 22-12M-52 4q-5-14 4-26M50-18q8 14 2 28", SKY, 4),
            at(0, 0, shaded(body, gradient("#e6a45a", "#b96f30"), line("M-40 4Q0 30 40 4", STRAW, 5)), ellipse(0, -13, 39, 17, "#96683f"),
               rings, tube("M0-15V-50", STRAW, 5), rotate=12)]


def toy_mouse():
    fur = lighter(GREY, 0.25)
    ear = circle(-27, -33, 19, fur) + flat(circle(-27, -33, 11, PINK))
    face = flat(circle(-12, -14, 3.5, INK), ellipse(-20, -4, 5.5, 3.5, PINK))
    return [tube("M20 40C52 48 38 14 53 12", PINK, 3), ellipse(0, 26, 27, 25, fur), ellipse(0, 30, 15, 15, MILK, stroke=SLATE, stroke_width=2, stroke_dasharray="3 5"),
            mirrored(ear, ellipse(-20, 47, 12, 8, PINK), at(-27, 22, ellipse(0, 0, 7, 11, fur), rotate=30)), ellipse(0, -13, 31, 25, fur),
            mirrored(face), fine(ellipse(0, -6, 4.5, 3.5, CORAL)), line("M-6 2q3 3 6-2 3 5 6 2", width=2),
            at(0, 14, ribbon(CORAL), scale=0.3, stroke_width=8)]


def feather_wand():
    plumes = (at(26, -14, at(0, -36, feather(colour), scale=0.62, stroke_width=5), rotate=turn) for colour, turn in ((PINK, 160), (STRAW, 226), (SKY, 192)))
    return [line("M-6-51C20-58 30-40 26-16", width=2.5), tube("M-47 50Q-40-14-6-51", WOOD_LIGHT, 4), tube("M-47 50l4-24", CORAL, 7), list(plumes),
            circle(26, -17, 9, GOLD_FILL, stroke_width=3), line("M20-17h12M26-13v4", width=2)]


def fish_cushion():
    body = "M-54 2C-50-44 16-46 36-6V10C16 48-50 46-54 2z"
    scales = line("M-4-20q10 8 0 16 10 8 0 16M11-12q9 8 0 15", WHITE, 3)
    return at(0, 0, path("M28 2C40-28 58-28 55-12 54-4 50 0 48 2c2 2 6 6 7 14C58 32 40 32 28 2z", STRAW), path("M-20-30C-12-52 14-46 12-26z", STRAW),
              shaded(body, gradient(SKY, "#58a6d8"), flat(ellipse(-50, 2, 34, 50, lighter(SKY, 0.65)))),
              path("M-47 2C-43-35 12-37 29-4V8C12 39-43 37-47 2z", "none", stroke=SLATE, stroke_width=2, stroke_dasharray="4 5"), scales,
              line("M-39-5q5 6 10 0", width=3), flat(ellipse(-29, 9, 6, 4, PINK)), rotate=-10)


def wind_chime():
    hung = ((-33, 8, "#ffc4cf"), (33, 14, lighter(LILAC, 0.2)), (0, 36, "#ffc4cf"))
    beads = (circle(x, y, 4, fill) for x, y, fill in ((-33, -16, SKY), (33, -12, SKY), (0, -16, WHITE), (0, 14, SKY)))
    return [line("M-33-30L0-52 33-30", width=2.5), circle(0, -52, 4, STRAW, stroke_width=2.5),
            [[line(f"M{x}-30V{y}", width=2.5), at(x, y, shell(colour), scale=0.4, rotate=180, stroke_width=7.5)] for x, y, colour in hung],
            tube("M-46-28Q0-35 46-30", WOOD_LIGHT, 5), fine(beads, star(0, -1, 10, HONEY_LIGHT))]


def flower_book():
    petals = (at(0, 0, ellipse(0, -10, 6.5, 8, PINK), rotate=72 * n) for n in range(5))
    return at(0, 4, at(22, -34, feather(), scale=0.42, rotate=24, stroke_width=7), rect(-36, -36, 76, 82, LEAF, 6), rect(-34, -34, 70, 75, MILK, 3, stroke_width=2.5),
              rect(-40, -42, 74, 78, LEAF_LIGHT, 6), path("M-28-42h-6q-6 0-6 6V40q0 6 8 6l4-10z", LEAF),
              fine(rect(-20, -32, 46, 58, CREAM, 8), line("M3 0v20", darker(LEAF)), leaf(3, 19, 55, 0.42), leaf(3, 19, -55, 0.42),
                   at(3, -10, petals, circle(0, 0, 5, GOLD))), rotate=-10)


def star_lamp():
    globe = "M-20-28C-44-10-40 26-22 38H22C40 26 44-10 20-28z"
    night = "#5b64ad"
    return [at(0, 4, halo(58)), tube("M-13-38a13 15 0 0126 0", HONEY_LIGHT, 2),
            shaded(globe, gradient(night, "#9a86d0"), at(0, 5, halo(32)), flat(circle(x, y, 1.8, WHITE) for x, y in ((-24, 20), (22, -10), (24, 24)))),
            star(0, 6, 20, "#fff3a0", inner=0.55, stroke_width=2.5), shine("M-27 2q1-12 9-20", 4),
            path("M-26-26Q-20-42 0-42T26-26z", GOLD_FILL), path("M-24 38H24l6 14H-30z", GOLD_FILL), twinkles((-47, -26, 9), (48, 30, 8), (44, -34, 6))]


ITEMS = {
    10001: free_coin, 10002: paid_coin, 20001: ticket,
    101: carrot, 102: small_fish, 103: egg, 104: silver_vine,
    201: bonito, 202: milk, 203: tuna, 204: yarn, 205: lambda: at(0, 0, acorn(), rotate=-20, scale=1.08),
    206: lambda: at(0, 0, feather(), rotate=38, scale=1.12), 207: shell, 208: star_piece,
    5001: thread, 5002: ribbon, 5003: gold_button,
}
FOODS = {1: kibble, 2: rice_bowl, 3: grilled_fish, 4: soup, 5: omelette, 6: sashimi, 7: parfait, 8: cake}
PRESENTS = {301: yarn_ball, 302: spinning_top, 303: toy_mouse, 304: feather_wand, 305: fish_cushion, 306: wind_chime,
            307: flower_book, 308: star_lamp}


def item(item_id):
    return ITEMS[item_id]()


def food(food_id):
    return FOODS[food_id]()


def present(present_id):
    return PRESENTS[present_id]()


def empty_slots():
    """What an equipment cell shows for a bare hand, head or body."""
    signs = (paw(0, 3, 1.6, SAND), flat(ellipse(0, 16, 34, 9), path("M-21 5c-3-40 45-40 42 0z"), fill=SAND),
             flat(path("M-12-26q12 12 24 0l23 14-8 15-9-4v29h-36V-1l-9 4-8-15z", SAND)))
    for part, sign in enumerate(signs, 1):
        yield picture(f"Img/Common/EquipPartsType/bg_equiptype{part}.png", 104, 104,
                      rect(-48, -48, 96, 96, MILK, 16, stroke=SAND, stroke_dasharray="9 8"), sign, view=(-52, -52, 104, 104))


def assets(content):
    drawings = {f"material/mtrl_{row.item_id}" if row.type == MATERIAL_TYPE else row.item_id: ITEMS.get(row.item_id)
                for row in content["item_master"]}
    drawings |= {f"food/food_{row.food_id}": FOODS.get(row.food_id) for row in content["food_master"]}
    drawings |= {f"present/prsnt_{row.present_id}": PRESENTS.get(row.present_id) for row in content["present_master"]}
    for name, draw in drawings.items():
        # A row without a drawing is left to the content check, which names its file and line.
        for letter, side in THUMB_SIDES.items() if draw else ():
            yield picture(f"Img/Thumb/{letter}/{name}.png", side, side, group(draw(), stroke_width=3.5), view=VIEW)
    yield from empty_slots()
