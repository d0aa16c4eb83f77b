"""The pictures of the part animations, other than the jointed cat and its clothes."""

from art.cats import cat, fill, oval, patterned, shape
from art.clothes import CHERRY, outfit, stick
from art.kit import RARITY_COLOURS
from draw import (BLUE, CORAL, CREAM, GOLD, HONEY, HONEY_LIGHT, INK, LEAF, LEAF_LIGHT, LILAC, MILK, PINK, SAND, SKY,
                  WHITE, WOOD, WOOD_LIGHT, at, circle, darker, flat, gradient, heart, lighter, line, mirrored, path,
                  paw, picture, rect, star, text)

PRIZE_CALLS = ("ゲット！", "あたり！", "いいもの！", "おおあたり！", "とくしょう！")

# The name on the title screen: each letter is one stroke, about its middle on the baseline.
LETTERS = (
    ("M-56 0L-50-128L0-70L50-128L56 0", HONEY_LIGHT),
    ("M-40-46H42C44-118-44-118-44-46C-44 8 6 12 34-2", CORAL),
    ("M-56-86L-30 0L0-62L30 0L56-86", LEAF_LIGHT),
    ("M-8-132V-20Q-8 0 12 0", SKY),
    ("M40-86V0M40-44C40-102-40-102-40-44C-40 14 40 14 40-44", PINK),
    ("M-24-86V0M-24-44Q-12-90 30-86", HONEY_LIGHT),
    ("M-30-132V0M28-86L-26-38M-4-54L34 0", LILAC),
)
# Who stands under it, from the left: the cat, its pose and its outfit.
TITLE_CAST = ((8, "doze", 4), (5, "sit", 8), (4, "stand", 7), (1, "banzai", 5), (1000, "wave", None), (2, "tilt", 1),
              (3, "stand", 9), (6, "beckon", 6), (7, "sit", 10))


def sprite(name, width, height, *shapes, density=1):
    """A picture drawn about its centre."""
    return picture(f"Anim/{name}.png", width * density, height * density, shapes,
                   view=(-width / 2, -height / 2, width, height))


def _props():
    def prop(name, width, height, *shapes):
        return sprite(f"props/{name}", width, height, shapes, density=2)

    yield prop("heart", 36, 36, heart(0, 2, 17, "#ff8597", stroke=WHITE, stroke_width=3))
    note = "M-5 8V-11L11-14V5"
    heads = oval(-9, 9, 5, 4.2) + oval(7, 6, 5, 4.2)
    yield prop("note", 34, 34, line(note + heads, WHITE, 6), line(note, CORAL, 3), fill(heads, CORAL))
    yield prop("sparkle", 64, 64,
               path("M0-28Q3-3 28 0Q3 3 0 28Q-3 3-28 0Q-3-3 0-28z", "#fffbe0", stroke=GOLD, stroke_width=3))
    yield prop("star", 64, 64, star(0, 2, 28, inner=0.55), flat(star(0, 2, 13, "#fff3a8", inner=0.55)))
    yield prop("leaf", 40, 40, shape("M0 17C-20 4-12-12 0-17C12-12 20 4 0 17z", LEAF_LIGHT, 2.6),
               line("M0 12V-8", LEAF, 2.4))
    yield prop("confetti", 20, 28, flat(rect(-8, -12, 16, 24, WHITE, 3)))
    yield prop("puff", 96, 72, fill(oval(-22, 8, 22) + oval(0, -8, 26) + oval(24, 8, 21) + oval(0, 14, 20), WHITE))
    yield prop("paw", 40, 40, paw(0, 2))
    yield prop("bubble", 44, 44,
               path("M18 6C6 22-20 18-19-2C-18-22 12-22 18 6z", "#d5f0fac0", stroke=BLUE, stroke_width=2.4),
               line("M-12-4Q-10-11-3-12", WHITE, 3))
    fish = shape("M-24 0C-16-16 6-14 13-3L25-12Q22 0 25 12L13 3C6 14-16 16-24 0z", "#8fc4e3", 2.6)
    yield prop("dream", 96, 84, shape(oval(-4, -11, 41, 28) + oval(27, 24, 6) + oval(39, 35, 3.5), WHITE, 3),
               at(-4, -11, fish, fill(oval(-14, -2, 2), INK)))
    yield prop("bulb", 56, 56, line("M-25-8l6 2M25-8l-6 2M-17-23l4 5M17-23l-4 5", GOLD, 3.5),
               shape("M-6 12H6V22H-6z", SAND, 2.6), shape("M-6 13C-22-4-12-18 0-18S22-4 6 13z", "#fff080", 2.8))
    yield prop("butterfly", 40, 40, mirrored(shape("M0 0C4-20 22-18 17-3Q14 1 8 1C20 6 12 20 0 4z", "#fff080", 2.2)),
               line("M0-6V8"))
    strands = "M-30-8Q0-26 22-22M-30 4Q0-14 30-10M-26 16Q0-2 32 2M-6 4Q-2 20-10 30M6 2Q12 18 4 30M18 2Q22 14 16 26"
    yield prop("yarn", 64, 64, patterned(oval(0, 0, 28), CORAL, line(strands, darker(CORAL), 2.6)))
    yield sprite("props/ring", 256, 256, line(oval(0, 0, 120), WHITE, 9))
    yield sprite("props/veil", 64, 36, flat(rect(-32, -18, 64, 36, WHITE)))


def _counter(width, cloth):
    half = width // 2 - 4
    bands = "".join(f"M{x}-70h50v150h-50z" for x in range(-half, half, 100))
    return [patterned(f"M{-half + 20}-50H{half - 20}V72Q0 82 {-half + 20} 72z", MILK, fill(bands, cloth),
                      fill(f"M{-half}-50H{half}v30H{-half}z", INK, 0.15), width=5),
            rect(-half, -76, 2 * half, 40, WOOD_LIGHT, 16, stroke_width=5),
            line(f"M{-half + 24}-64H{half - 24}", "#ecc490", 5)]


def _gacha():
    def piece(name, width, height, *shapes):
        return sprite(f"gacha/{name}", width, height, shapes)

    yield piece("counter", 1160, 170, _counter(1160, CHERRY))
    panels = [at(0, 0, shape("M-34-82L-53-128H53L34-82z", (CHERRY, MILK)[n % 2], 4),
                 paw(0, -103, 0.85, (MILK, CHERRY)[n % 2]), shape(oval(0, -141, 4), GOLD, 2), rotate=45 * n)
              for n in range(8)]
    yield piece("drum", 316, 316, circle(0, 0, 153, WOOD_LIGHT, stroke_width=6), panels,
                circle(0, 0, 88, gradient("#f4fcff", "#bfe4f5", kind="radial"), stroke_width=5))
    heap = ((-52, 30), (-26, 54), (8, 60), (40, 46), (58, 18), (-18, 22), (20, 26), (-58, -4), (32, -6), (-24, -12))
    yield piece("heap", 170, 170, (at(x, y, _ball(RARITY_COLOURS[n % 5]), scale=0.2) for n, (x, y) in enumerate(heap)))
    yield piece("stand", 300, 220, stick("M0-76L-92 84M0-76L92 84", WOOD, 20),
                rect(-136, 76, 272, 28, WOOD, 12, stroke_width=5),
                circle(0, -76, 27, GOLD, stroke_width=5), paw(0, -74, 0.9, HONEY))
    yield piece("tray", 380, 110, stick("M176-40L50 14", WOOD_LIGHT, 16),
                patterned("M-180 6H70L56 48H-166z", BLUE, line("M-190 12H90", lighter(BLUE), 9), paw(-54, 33, 0.6),
                          width=5))
    yield piece("tap", 330, 90, rect(-158, -36, 316, 72, CREAM, 36, stroke_width=5), paw(-116, 3, 1.1, HONEY),
                text(22, 11, "タップでとめる", 32))
    for rarity, (colour, call) in enumerate(zip(RARITY_COLOURS, PRIZE_CALLS), start=1):
        yield piece(f"r_{rarity}", 180, 180, _ball(colour))
        ribbon = darker(colour, 0.08)
        yield piece(f"{rarity}get", 620, 130, mirrored(shape("M-220-24H-302L-278 16L-302 56H-200z", darker(colour), 5)),
                    shape("M-244-44Q0-72 244-44V40Q0 12-244 40z", ribbon, 5),
                    line("M-228-33Q0-60 228-33", lighter(colour), 4),
                    text(10, 10, call, 60, WHITE, INK))


def _ball(colour):
    return patterned(oval(0, 0, 82), darker(colour, 0.14), fill(oval(-10, -12, 78), colour),
                     paw(0, 8, 2, lighter(colour, 0.7)),
                     line("M-58-22Q-50-50-24-60", WHITE, 11), width=10)


def _atelier():
    def piece(name, width, height, *shapes):
        return sprite(f"atelier/{name}", width, height, shapes)

    yield piece("table", 860, 170, _counter(860, LEAF_LIGHT))
    yield piece("pot", 340, 180, mirrored(stick("M-120-50H-146Q-160-32-146-16H-120", "#77513c", 10)),
                patterned("M-124-76H124V36Q124 82 76 82H-76Q-124 82-124 36z", CORAL,
                          fill("M84-80H130V90H40Q90 70 84-80z", INK, 0.1),
                          paw(0, 14, 2), width=5), rect(-134, -86, 268, 22, MILK, 11, stroke_width=5))
    yield piece("pot_lid", 300, 100, shape(oval(0, -28, 20, 15), "#77513c", 5),
                shape("M-126 44C-110-34 110-34 126 44z", CORAL, 5), line("M-80 16Q-56-2-24-4", lighter(CORAL), 8))
    waves = line("".join(f"M{x} -20a17 17 0 0 0 34 0" for x in range(-136, 136, 34)), CREAM, 5)
    yield piece("hotpot", 340, 180, mirrored(shape("M-130-74H-160Q-166-50-128-44z", "#77513c", 5)),
                patterned("M-138-76H138C140 30 96 82 50 82H-50C-96 82-140 30-138-76z", "#9a6840",
                          fill("M-150 30H150V90H-150z", SAND), waves, width=5),
                rect(-144, -86, 288, 22, "#77513c", 11, stroke_width=5))
    yield piece("hotpot_lid", 300, 100,
                mirrored(shape("M-92 8L-84-42L-40-10z", CREAM, 5), fill("M-82-4L-79-28L-58-12z", PINK)),
                shape("M-132 44C-116-38 116-38 132 44z", CREAM, 5),
                mirrored(line("M-52 16q10 10 20 0"), line("M0 22q-5 10-13 3")))
    spots = fill("".join(oval(x, y + x % 3 * 8, 8) for x in (-92, -52, 53, 94) for y in (-44, 0, 44)), WHITE)
    yield piece("box", 340, 180,
                patterned("M-120-84H120V82H-120z", SKY, spots, shape("M-20-90H20V90H-20z", CHERRY, 4), width=5))
    yield piece("box_lid", 300, 100, mirrored(shape("M0 10C-30-60-96-44-70-2Q-40 14 0 10z", CHERRY, 5)),
                rect(-134, 8, 268, 38, lighter(SKY), 8, stroke_width=5), rect(-20, -8, 40, 54, CHERRY, 8))
    yield piece("arrow", 64, 72, path("M0-32L28 0H13V30H-13V0H-28z", LEAF_LIGHT, stroke=WHITE, stroke_width=5))


def letter(stroke, colour):
    """One of LETTERS, around its middle."""
    return at(0, 62, line(stroke, WHITE, 56), at(0, 5, line(stroke, INK, 38)), line(stroke, INK, 38),
              line(stroke, colour, 27), at(-4, -4, line(stroke, lighter(colour, 0.5), 6)))


def _title():
    for index, (stroke, colour) in enumerate(LETTERS, start=1):
        yield sprite(f"title/letter_{index}", 190, 210, letter(stroke, colour))
    yield sprite("title/motto", 720, 70, rect(-350, -27, 700, 54, CREAM, 27), rect(-350, -27, 264, 54, CORAL, 27),
                 text(-218, 12, "ミューラーク", 34, WHITE, INK, stroke_width=6),
                 text(114, 10, "ノラとすごす うらにわびより", 26), paw(318, 2, 0.7, HONEY))
    yield sprite("title/lark", 100, 90, line("M-4 26v12M8 26v12", width=3), shape("M20 6L46-6L42 14L22 20z", WOOD, 3),
                 shape("M-14-22L-8-40L-2-28L8-36L4-18z", WOOD, 3), shape("M-28-10L-42-3L-27 2z", HONEY, 2.6),
                 patterned("M-29-6C-28-30 6-32 12-8C32-4 34 28 2 29C-22 30-30 12-29-6z", WOOD_LIGHT,
                           fill(oval(-16, 20, 22, 18), CREAM)),
                 shape("M0 2Q22-2 26 12Q8 22 0 2z", WOOD, 2.6), fill(oval(-17, -9, 3), INK),
                 fill(oval(-10, -1, 4.5, 3), PINK))
    for place, (cat_id, pose, group) in enumerate(TITLE_CAST, start=1):
        moods = ("asleep", "calm") if pose == "doze" else ("calm", "happy")
        for name, mood in zip(("cat", "glad"), moods):
            drawing = cat(cat_id, pose, mood, outfit(group)[1:] if group else (), facing_right=place < 5)
            yield picture(f"Anim/title/{name}_{place}.png", 300, 290, drawing, view=(-150, -270, 300, 290))


def assets(content):
    for pictures in (_props, _gacha, _atelier, _title):
        yield from pictures()
    yield sprite("loading/card", 260, 280, rect(-126, -136, 252, 272, CREAM, r=40),
                 text(0, 67, "よみこみちゅう", 26), density=2)
