"""The cats' clothes. One drawing of a garment gives its overlays for the jointed cat and its thumbnails.

A thing to hold is drawn upright with the paw at the origin, a hat about the neck with the top of the skull at y = -90,
a top standing on the origin with the chin at y = -68, and a sleeve hanging from the shoulder.
"""

from dataclasses import dataclass

from art.cats import assemble, cell_picture, fill, oval, patterned, shape
from draw import (BLUE, CORAL, GOLD, INK, LEAF, LEAF_LIGHT, MILK, PINK, SKY, STRAW, WHITE, WOOD, at, darker, flat, line,
                  lighter, mirrored, picture, star)
from recipes import BuildError

CHERRY = "#e5544a"
NAVY = "#3f5590"
DENIM = "#5d8fcb"
TWEED = "#c4935c"
VIOLET = "#7d5fc0"
MIDNIGHT = "#454a96"
CHICK = "#ffde59"
BABY_BLUE = "#b4ddf5"

THUMBNAIL_SIDES = {"l": 152, "m": 104, "s": 72}
# The share of a thumbnail's side that the garment fills; the rest is left to the frame and the labels.
THUMBNAIL_FILL = 0.8
# How the file of each overlay ends.
OVERLAY_ENDINGS = {"eq_hand": "", "eq_head": "", "eq_l_arm": "_1", "eq_r_arm": "_2", "eq_body": "_3"}


@dataclass(frozen=True)
class Garment:
    cells: dict
    still_life: str  # the garment alone, within 100 by 100 about the origin


def _fitted(drawing, x, y, side, rotate=0):
    return at(0, 0, at(-x, -y, drawing), scale=100 / side, rotate=rotate)


def held(*shapes, centre, side, rotate=20):
    return Garment({"eq_hand": "".join(shapes)}, _fitted(shapes, *centre, side, rotate))


def hat(*shapes, centre, side, strap=""):
    return Garment({"eq_head": strap + "".join(shapes)}, _fitted(shapes, *centre, side))


def top(*shapes, sleeve, side=120):
    cells = {"eq_body": "".join(shapes), "eq_l_arm": sleeve, "eq_r_arm": at(0, 0, sleeve, flip=True)}
    spread = {"l_arm": (-3, 9, 12), "r_arm": (4, 9, -76)}
    return Garment(cells, _fitted(assemble(cells, spread), 0, -42, side))


def stick(d, colour, width=5):
    return line(d, INK, width + 6) + line(d, colour, width)


def dots(colour, radius, *places):
    return fill("".join(oval(x, y, radius) for x, y in places), colour)


def buttons(colour, *places):
    return shape("".join(oval(x, y, 3.2) for x, y in places), colour, 1.8)


def stars(radius, *places):
    return flat(star(x, y, radius) for x, y in places)


def moon(x, y, scale=1, outline=0):
    return at(x, y, shape("M3-10A10 10 0 1 0 10 4A8.5 8.5 0 0 1 3-10z", GOLD, outline), scale=scale)


def stripes(colour, width, heights):
    return line("".join(f"M-70 {y}Q0 {y + 14} 70 {y}" for y in heights), colour, width)


def checks(colour, top_y):
    grid = "".join(f"M{n} {top_y}v110M-90 {top_y + 90 + n}h180" for n in range(-84, 90, 16))
    return line(grid, colour, 4.5, opacity=0.4)


def ermine(*places):
    return fill("".join(oval(x, y, 1.5, 2.6) for x, y in places), INK)


SHIRT = "M-26-79Q0-68 26-79C40-62 48-38 47-18Q0 0-47-18C-48-38-40-62-26-79z"
SUIT = "M-26-79Q0-68 26-79C40-62 48-38 46-20C44-4 28 0 0 0C-28 0-44-4-46-20C-48-38-40-62-26-79z"
COAT = "M-26-79Q0-68 26-79C42-60 52-34 55-10Q0 8-55-10C-52-34-42-60-26-79z"


def sleeve(colour, *pattern, length=22, flare=14.5, cuff=None):
    outline = f"M-12.5 0C-11-14 11-14 12.5 0L{flare} {length}Q0 {length + 5} {-flare} {length}z"
    band = line(f"M-24 {length - 4}Q0 {length + 3} 24 {length - 4}", cuff, 8) if cuff else ""
    return patterned(outline, colour, pattern, band, width=3.2)


def collar(colour):
    return at(-4, 0, mirrored(shape("M0-66C-4-52-20-50-27-66L-24-76z", colour, 2.8)))


def neckerchief(colour, y):
    return at(-4, y, mirrored(shape("M0 0L-13 15L-3 17z", colour, 2.6)), shape(oval(0, 1, 5), colour, 2.6))


def _for_a_stroll():
    ear = "M-4-56C-22-56-40-78-42-104C-18-102 2-78-4-56z"
    bristles = ("M-18-61l-9 4M-28-71l-10 2M-35-83l-10 0M-40-96l-9-4M-41-104l-4-9M-30-101l2-10M-18-92l6-9"
                "M-8-79l9-6M-4-66l9-3")
    yield held(stick("M2 16Q2-34-8-60", LEAF, 3), shape("M1-18Q-20-22-28-42Q-6-40 1-18z", LEAF, 2.6),
               line(bristles, darker(LEAF, 0.4), 2.6),
               patterned(ear, "#b8de72",
                         line("M-10-64L-33-95M-16-72l-10-2M-16-72l0-11M-24-83l-9-2M-24-83l0-9", LEAF, 2.4),
                         width=3), centre=(-18, -48), side=125, rotate=45)
    yield hat(at(-2, -84, patterned(oval(0, 0, 72, 17), STRAW, line(oval(0, -1, 56, 10), "#dcb458", 2)),
                 patterned("M-37-3C-39-56 39-56 37-3Q0 9-37-3z", STRAW, stripes("#dcb458", 2, (-42, -33)),
                           stripes(BLUE, 13, (-12,))),
                 at(28, -6, mirrored(shape("M0 0L-15-9Q-19 0-14 9z", BLUE, 2.6)), shape(oval(0, 0, 4), SKY, 2.6),
                    rotate=-12), rotate=-5), centre=(-2, -96), side=140)
    yield top(patterned(SHIRT, MILK, stripes(CHERRY, 7, range(-76, -10, 14))),
              sleeve=sleeve(MILK, stripes(CHERRY, 6, (-10, 2)), length=16))


def _for_the_field():
    yield held(at(-14, 14, stick("M4-22C14-42 34-26 22-8", BLUE), stick("M-18 0C-36 2-38-12-42-24", SKY, 9),
                  at(-44, -27, shape(oval(0, 0, 10, 5), GOLD, 2.8), rotate=-25),
                  shape("M-24-6C-24-30 26-30 26-6L27 14Q0 20-25 14z", SKY),
                  shape("M2-14C20-22 24 10 6 8Q0 4 2-14z", lighter(PINK, 0.1), 2.6), dots(INK, 2.6, (-12, -7)),
                  dots(PINK, 3.5, (-12, 2)), dots(WHITE, 2.6, (-54, -40), (-45, -44), (-60, -31)), rotate=14),
               centre=(-28, 0), side=92, rotate=-14)
    spots = dots(MILK, 4.6, (-42, -74), (-26, -88), (-4, -96), (20, -90), (42, -76), (-10, -79), (12, -76), (58, -60),
                 (-58, -58))
    yield hat(at(62, -52, shape("M0 0Q10-24 26-20Q24-2 0 0zM0 0Q24 0 26 18Q6 20 0 0z", CHERRY, 3)),
              patterned("M-64-50C-62-82-30-104 0-104C30-104 62-82 64-50C40-76-40-76-64-50z", CHERRY, spots),
              shape(oval(63, -52, 6), CHERRY, 3), centre=(12, -70), side=148)
    yield top(patterned(SUIT, "#fff0b8", shape("M-60-30H-24V-54H16V-30H60V10H-60z", DENIM, 2.8)),
              stick("M-18-52L-21-72M10-52L15-72", DENIM, 5), buttons(GOLD, (-17, -49), (9, -49)),
              shape("M-15-39H7V-28Q-4-18-15-28z", lighter(DENIM, 0.3), 2.4), sleeve=sleeve("#fff0b8", length=14))


def _for_the_rain():
    leaf = "M-46 6C-46-20-22-30 0-26C22-30 46-20 46 6Q36 0 28 10Q16 2 4 11Q-10 2-22 11Q-34 0-46 6z"
    yield held(stick("M2 18Q0-44-22-88", LEAF_LIGHT, 4),
               at(-26, -94, patterned(leaf, LEAF, line("M0-26L3 6M0-26Q-18-16-22 6M0-26Q20-16 27 5", LEAF_LIGHT, 2.6)),
                  shape("M-42 14q-7 11 0 13q7-2 0-13z", SKY, 2), rotate=-10), centre=(-20, -52), side=134, rotate=28)
    eye = at(-27, -112, shape(oval(0, 0, 16), "#8fd06a"), shape(oval(0, 0, 9.5), WHITE, 0), dots(INK, 5, (1, 0)),
             dots(WHITE, 1.8, (-1, -2)))
    yield hat(patterned("M-63-56C-64-122 64-122 63-56C40-74-40-74-63-56z", "#8fd06a",
                        line("M-66-58C-40-78 40-78 66-58", "#d9f0a8", 9)), mirrored(eye, dots(PINK, 6, (-40, -84))),
              line("M-14-90Q0-79 14-90", width=3), centre=(0, -92), side=126)
    yield top(patterned(COAT, CHICK, line("M-4-66V0", darker(CHICK, 0.35), 2.4), line("M-38-44l-5 14", WHITE, 4),
                        stripes("#f5b83a", 6, (-13,))), collar("#f5b83a"),
              buttons(SKY, (-11, -46), (-11, -32), (-11, -18)),
              sleeve=sleeve(CHICK, cuff="#f5b83a"))


def _for_bed():
    wool = ("M-24-14a11 11 0 0 1 16-8a11 11 0 0 1 18 0a11 11 0 0 1 16 10a11 11 0 0 1 2 20a11 11 0 0 1-16 11"
            "a11 11 0 0 1-18 1a11 11 0 0 1-17-9a13 13 0 0 1-1-25z")
    yield held(at(-20, 2, stick("M-10 16v10M12 16v10", "#8a7468", 5), shape(wool, MILK),
                  line("M6-8q8-2 7 6M2 8q6 5 11 0", "#e3d3b8", 2.4), shape(oval(-20, -2, 14, 13), "#f7d9b8", 3),
                  shape(oval(-9, -11, 6.5), STRAW, 2.6), line("M-29-3q3 3 6 0M-19-1q3 3 6 0", width=2), rotate=18),
               centre=(-22, 4), side=74, rotate=-18)
    yield hat(patterned("M-46-80C-40-132 10-148 46-130C66-120 80-100 82-80C70-92 58-100 44-102L46-80z", BABY_BLUE,
                        stars(6, (-16, -106), (14, -120), (22, -99), (52, -114))),
              stick("M-46-76Q0-92 46-76", MILK, 13), shape(oval(83, -72, 11), MILK), centre=(20, -100), side=146)
    yield top(patterned(SUIT, BABY_BLUE, moon(-20, -38, 0.8), moon(8, -18, 0.7), moon(34, -40, 0.7),
                        dots(WHITE, 2.4, (-34, -26), (10, -44), (-14, -14), (26, -24)), line("M-4-64V0", WHITE, 3)),
              collar(MILK), buttons(GOLD, (-4, -46), (-4, -30)), sleeve=sleeve(BABY_BLUE, moon(0, 4, 0.6), cuff=MILK))


def _for_the_kitchen():
    yield held(stick("M0 16L-6-30", WOOD, 7),
               at(-12, -58, shape(oval(0, 0, 32), "#5f5b6b"), fill(oval(0, 0, 25), "#7d798a"),
                  fill("M-18-6C-18-22 2-20 8-16C22-14 22 4 14 10C8 22-10 20-13 12C-22 8-18 0-18-6z", WHITE),
                  shape(oval(0, -1, 8.5), "#ffc22e", 0), dots(WHITE, 2.2, (-3, -4))), centre=(-9, -38), side=104,
               rotate=40)
    yield hat(at(0, -80, shape("M-30-18L-32-40C-58-44-50-80-24-74C-18-94 18-94 24-74C50-80 58-44 32-40L30-18z", WHITE),
                 line("M-14-26V-44M0-28V-50M14-26V-44", "#d9d6dc", 3),
                 shape("M-32-22Q0-30 32-22L33 2Q0-6-33 2z", WHITE),
                 line("M-28-6Q0-13 28-6", CHERRY, 3.5), rotate=5), centre=(4, -122), side=102)
    yield top(patterned(SHIRT, WHITE, line("M14-62V-8", "#d9d6dc", 2.4)),
              buttons(GOLD, *((x, y) for x in (-17, 6) for y in (-38, -24))),
              stick("M-25-71Q-4-56 23-71", CHERRY, 6), neckerchief(CHERRY, -61), sleeve=sleeve(WHITE, cuff="#e6e3ea"))


def _for_the_sea():
    ring = oval(0, 0, 23)
    yield held(at(-23, -10, line(ring, INK, 23), line(ring, MILK, 16.5),
                  line(ring, CHERRY, 16.5, stroke_linecap="butt", stroke_dasharray="18.06"),
                  line("M-22-14Q-17-22-9-25", WHITE, 3)), centre=(-23, -10), side=74)
    yield hat(at(-2, -82, shape("M34-6L62 2L54 8L62 22L32 4z", NAVY, 2.8),
                 shape("M-36-12C-66-26-44-46 0-46C44-46 66-26 36-12z", WHITE),
                 shape("M-38-16Q0-24 38-16L37 2Q0-6-37 2z", NAVY), line("M0-17v10M-7-10q7 8 14 0M-4-15h8", GOLD, 2.2),
                 shape(oval(0, -48, 7), CHERRY, 3), rotate=-7), centre=(2, -102), side=116)
    yield top(patterned(SUIT, WHITE, shape("M-60-24Q0-10 60-24V10H-60z", NAVY, 2.6), stripes(NAVY, 3, (-70, -63))),
              at(-3, 0,
                 mirrored(shape("M-20-77L0-46L-38-58Q-35-70-28-78z", NAVY, 2.8), line("M-32-61L-11-54", WHITE, 2))),
              neckerchief(CHERRY, -45), sleeve=sleeve(WHITE, length=18, cuff=NAVY))


def _for_the_festival():
    goldfish = at(-2, -2, fill("M4 0L20-11Q16 0 22 9zM-16 0C-12-12 4-10 8 0C4 10-12 11-16 0z", CHERRY),
                  dots(WHITE, 2.6, (-9, -2)), dots(INK, 1.3, (-9, -2)), rotate=20)
    yield held(stick("M0 16L-6-32", STRAW, 5),
               at(-11, -58, patterned(oval(0, 0, 34, 31), "#e9f7fc", line("M-30 14q10-7 20 0t20 0t20 0", SKY, 4),
                                      line(oval(-18, -18, 3) + oval(14, -18, 2.4), BLUE, 1.6), goldfish,
                                      fill("M-14 32Q2 14 18 32z", STRAW))), centre=(-9, -38), side=104, rotate=30)
    fox = "M0 30C-12 26-29 12-28-8L-26-42Q-14-36-9-24H9Q14-36 26-42L28-8C29 12 12 26 0 30z"
    yield hat(at(42, -88, shape(fox, WHITE),
                 mirrored(fill("M-22-33L-14-24L-22-19z", CHERRY), line("M-20-3Q-13-8-6 0", width=3),
                          line("M-19-10L-9-11M-23 8l9 3M-19 15l7 1", CHERRY, 2.6)),
                 fill("M0-20q6 8 0 12q-6-4 0-12z", GOLD), dots(INK, 3.2, (0, 23)), rotate=22),
              stick("M66-64q8 10 4 22", CHERRY, 2.5), shape(oval(70, -39, 5), GOLD, 2.4), centre=(47, -84), side=98,
              strap=stick("M-56-66Q-20-88 26-88", CHERRY, 2.5))
    waves = line("".join(f"M{x} -10a7 7 0 0 1 14 0" for x in range(-56, 56, 14)), WHITE, 2.4)
    yield top(patterned(COAT, "#3f7fd0", waves, fill("M-18-78L-4-46L12-78z", MILK),
                        stick("M-20-76L0-32V0M14-76L-4-42", NAVY, 6),
                        stick("M-52-33Q0-22 52-33", CHERRY, 7)), neckerchief(GOLD, -28),
              sleeve=sleeve("#3f7fd0", line(oval(0, 5, 5), WHITE, 2.4), length=20, flare=18, cuff=WHITE), side=134)


def _for_a_mystery():
    yield held(stick("M0 16L-5-30", "#8a4f3a", 8),
               at(-10, -58, fill(oval(0, 0, 25), "#d5f0fa", 0.8), stick(oval(0, 0, 25), GOLD, 6),
                  line("M-15-4Q-13-13-4-15", WHITE, 4)), shape("M-12-32h13v9h-13z", GOLD, 2.6),
               centre=(-8, -36), side=102, rotate=45)
    yield hat(at(0, -76, shape("M40-8Q60-6 66 6Q48 8 36 2zM-30-10Q-62-10-72 8Q-44 12-20 0z", darker(TWEED)),
                 patterned("M-47 0C-50-62 50-62 47 0Q0-10-47 0z", TWEED, checks("#7a4a2a", -70),
                           line("M-2-46Q-18-30-18-4M2-46Q22-30 24-4", width=2)),
                 at(0, -49, mirrored(shape("M0 0L-14-8Q-17-1-12 4z", "#8a4f3a", 2.6))), rotate=-4),
              centre=(-4, -100), side=132)
    cape = "M-4-68L-27-79C-38-68-46-54-49-42Q-26-32-10-44z"
    yield top(patterned(COAT, TWEED, checks("#7a4a2a", -90), line("M-4-64V0", width=2.4)),
              at(0, 0, patterned(cape, darker(TWEED, 0.15), checks("#7a4a2a", -90), width=3)),
              at(-2, 0, patterned(cape, darker(TWEED, 0.15), checks("#7a4a2a", -90), width=3), flip=True),
              buttons(GOLD, (-11, -32), (-11, -18)),
              at(-3, -60, mirrored(shape("M0 0L-12-6V7z", CHERRY, 2.4))),
              sleeve=sleeve(TWEED, checks("#7a4a2a", -60), cuff=darker(TWEED)))


def _for_magic():
    yield held(stick("M0 18L-10-56", PINK, 5), line("M-2 2l-4-3M-2-12l-5-3M-4-26l-5-3", WHITE, 2.5),
               at(-9, -50, mirrored(shape("M0 0L-16-4Q-18 6-12 11z", VIOLET, 2.6))),
               at(-13, -76, star(0, 0, 28, inner=0.56, stroke_width=3.5), flat(star(0, 0, 14, "#fff3a8", inner=0.56)),
                  rotate=-10),
               flat(star(x, y, r, "#fff3a8", 4, 0.35) for x, y, r in ((-48, -62, 9), (-40, -106, 7), (14, -104, 6))),
               centre=(-12, -46), side=120, rotate=35)
    yield hat(at(0, -82, shape("M-78 4C-60-20 60-20 78 0C56 18-54 20-78 4z", darker(VIOLET, 0.15)),
                 patterned("M-36-4C-28-40-14-76 14-84C32-88 48-74 54-58C42-64 32-64 24-60C28-40 34-22 37-4Q0 8-36-4z",
                           VIOLET, stripes(GOLD, 10, (-14,)), stars(6, (-4, -40), (12, -66), (16, -30))),
                 moon(57, -46, 1.15, 2.4), rotate=-3), centre=(0, -116), side=146)
    robe = "M-26-79Q0-68 26-79C44-58 54-30 66-12Q52 2 34-2Q0 8-34-2Q-52 2-66-12C-54-30-44-58-26-79z"
    yield top(patterned(robe, MIDNIGHT, stripes(GOLD, 5, (-11,)),
                        stars(5.5, (-18, -36), (4, -22), (46, -22), (-46, -22)),
                        dots(WHITE, 1.5, (-4, -42), (-16, -18), (14, -44), (-32, -42), (36, -40))),
              collar(VIOLET), star(-4, -56, 9, stroke_width=2.4),
              sleeve=sleeve(MIDNIGHT, stars(4.5, (0, 4)), flare=19, cuff=GOLD), side=138)


def _for_a_king():
    fish = "M-28 0C-20-20 6-18 16-4L30-15Q26 0 30 15L16 4C6 18-20 20-28 0z"
    yield held(stick("M1 26L-10-58", GOLD, 5), shape(oval(-10, -58, 8), CHERRY, 3),
               at(-13, -82, patterned(fish, GOLD, fill("M-30 4Q0 14 30 2V20H-30z", "#f0b020"),
                                      line("M-8-9q5 9 0 18M2-7q4 7 0 14", "#c9961a", 2.2)), dots(INK, 2.6, (-17, -3)),
                  rotate=8), flat(star(-44, -104, 9, WHITE, 4, 0.3)), centre=(-10, -40), side=124, rotate=30)
    yield hat(at(0, -84, shape("M-28-10C-36-54 36-54 28-10z", CHERRY),
                 patterned("M-31 0L-40-42L-19-24L0-52L19-24L40-42L31 0z", GOLD, fill("M12-30L44-48V4H18z", "#f0b020")),
                 shape(oval(-40, -44, 5.5) + oval(0, -55, 6) + oval(40, -44, 5.5), MILK, 2.8),
                 shape("M0-31l7 9l-7 9l-7-9z", BLUE, 2.4), buttons(CORAL, (-21, -15), (21, -15)),
                 stick("M-30 0Q0-6 30 0", WHITE, 10), ermine((-22, -1), (-7, -3), (8, -3), (23, -1)), rotate=6),
              centre=(2, -110), side=98)
    cloak = "M-26-79Q0-68 26-79C48-60 62-34 68-8Q0 6-68-8C-62-34-48-60-26-79z"
    yield top(patterned(cloak, "#d8403c", fill("M-4-66L-26 4H18z", NAVY),
                        stick("M-8-62Q-18-30-26 2M0-62Q10-30 18 2", WHITE, 7),
                        stick("M-70-10Q-50-4-28-3M70-10Q44-4 20-3", WHITE, 9),
                        ermine((-58, -8), (58, -8), (-17, -34), (9, -34))),
              buttons(GOLD, (-4, -30), (-4, -17)), stick("M-29-69Q-4-52 27-69", WHITE, 11),
              ermine((-20, -64), (16, -64)), shape(oval(-4, -57, 7), GOLD, 2.6), dots(BLUE, 3.2, (-4, -57)),
              sleeve=sleeve("#d8403c", flare=16, cuff=WHITE), side=140)


# Each outfit gives what is held, what is worn on the head and what on the body: the order of the equip types.
OUTFITS = (_for_a_stroll, _for_the_field, _for_the_rain, _for_bed, _for_the_kitchen, _for_the_sea, _for_the_festival,
           _for_a_mystery, _for_magic, _for_a_king)
GARMENTS = {1000 + 10 * group + kind: drawn
            for group, make in enumerate(OUTFITS, start=1) for kind, drawn in enumerate(make(), start=1)}


def garment(equip_id):
    """One garment, for the `wearing` of `cats.cat`."""
    return GARMENTS[equip_id].cells


def outfit(group_id):
    """The three garments of a group, for the `wearing` of `cats.cat`."""
    return [garment(1000 + 10 * group_id + kind) for kind in (1, 2, 3)]


def assets(content):
    for row in content["equip_master"]:
        if row.equip_id not in GARMENTS:
            raise BuildError(f"{row.where}: no drawing of the garment {row.equip_id}")
        drawn = GARMENTS[row.equip_id]
        for cell, drawing in drawn.cells.items():
            yield cell_picture(f"Anim/equip/{row.group_id}_{row.type}_{row.equip_id}{OVERLAY_ENDINGS[cell]}.png", cell,
                               drawing)
        reach = 50 / THUMBNAIL_FILL
        for size, side in THUMBNAIL_SIDES.items():
            yield picture(f"Img/Thumb/{size}/equip/{row.group_id}_{row.equip_id}_{row.type}.png", side, side,
                          drawn.still_life, view=(-reach, -reach, 2 * reach, 2 * reach))
