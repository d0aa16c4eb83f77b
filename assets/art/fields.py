"""The garden's four fields, growing and ripe, each drawn around the middle of its foot."""

from art.garden import DENSITY, TIMES, bloom, half_lit, puffs, shadow, tuft
from draw import (CORAL, GOLD, LAWN, LEAF, LEAF_LIGHT, MILK, ORANGE, PINK, RED, SOIL, STONE, STRAW, WHITE, WOOD,
                  WOOD_LIGHT, at, circle, darker, ellipse, flat, gradient, group, line, mirrored, path, picture, rect)
from recipes import template


def carrot_patch(ripe):
    sprout = [line("M0 0v-9", darker(LEAF)), mirrored(path("M0-8q-2-13-14-11q0 12 14 11z", LEAF_LIGHT))]
    leaves = [at(0, -14, path("M0 0q-13-16 0-34q13 18 0 34z", colour), rotate=turn)
              for turn, colour in ((-32, LEAF), (32, LEAF), (0, LEAF_LIGHT))]
    carrot = [leaves, path("M-12 2q-3-19 12-19t12 19z", ORANGE), line("M-5-7h6", darker(ORANGE), 2)]
    rows = (((-66, -22, 22, 66), -52, 0.85), ((-80, -27, 27, 80), -26, 1))
    return [shadow(0, 2, 126, 12), path("M-96-72H96l20 54h-232z", gradient(darker(SOIL), SOIL)),
            [[line(f"M{xs[0] - 14} {y + 3}H{xs[-1] + 14}", darker(SOIL, 0.4), 5),
              [at(x, y, carrot if ripe else sprout, scale=size, stroke_width=2.5) for x in xs]] for xs, y, size in rows],
            rect(-119, -19, 238, 19, WOOD_LIGHT, 5), line("M-104-9h.1M104-9h.1M-50-11h44M24-7h40", WOOD, 3), tuft(-112, 5), tuft(90, 7, 0.8)]


def fish_pond(ripe):
    rim = ((-122, -48, 19), (-100, -80, 20), (-58, -96, 21), (-8, -102, 23), (44, -98, 21), (90, -84, 22), (120, -56, 19),
           (106, -24, 22), (62, -8, 24), (8, -2, 26), (-48, -6, 25), (-98, -20, 23))
    fish = [path("M14 0l16-11v22z", "#8fb4d4"), path("M-24 0q18-22 42 0q-24 22-42 0z", gradient("#8fb4d4", WHITE)), line("M-13-2v.1")]
    pad = path("M0 0l17-5a19 9 0 10 1 8z", LEAF_LIGHT)
    reeds = [[line(f"M{x} -84v{-tall}", darker(LEAF), 3), rect(x - 4, -100 - tall, 8, 22, WOOD, 4)] for x, tall in ((92, 34), (106, 24), (118, 12))]
    ripples = line("M-44-44q22 9 44 0M16-62q18 7 36 0M-86-58h18M50-34h22", "#e4f7ff", 3)
    catch = ([at(-20, -74, fish, rotate=38), at(40, -84, fish, rotate=-30, flip=True, scale=0.85),
              flat(circle(x, y, 3, WHITE) for x, y in ((-46, -58), (6, -58), (14, -72), (62, -68)))]
             if ripe else flat((at(x, y, path("M-10 0q8-8 16 0l7-5v10l-7-5q-8 8-16 0z")) for x, y in ((-16, -60), (26, -44))), fill="#3f8fc4"))
    return [shadow(0, -30, 148, 48), ellipse(0, -52, 122, 48, gradient("#58aede", "#9fe0f2")),
            group(reeds, (ellipse(x, y, r + 4, r * 0.55, (STONE, "#cfc8b6")[n % 2]) for n, (x, y, r) in enumerate(rim)), stroke_width=3),
            ripples, group(at(-68, -44, pad), at(76, -54, pad, flip=True), bloom(-70, -50, PINK), catch, stroke_width=2.5)]


def hen_house(ripe):
    hen = [line("M-4 0v-8M5 0v-8", ORANGE, 3), circle(-13, -50, 5, RED), path("M-22-40l-9 4 9 4z", GOLD),
           path("M-23-38q0-12 11-12t11 16q12 2 22-10q8 36-21 36q-25 0-23-30z", WHITE), line("M-15-39v.1", width=4), line("M-4-24q8 8 16-2")]
    chick = [path("M-8-11l-6 2 6 3z", ORANGE), circle(0, -9, 9, "#ffe36b"), line("M-3-11v.1", width=3)]
    eggs = [ellipse(x, y, 9, 12, MILK) for x, y in ((0, -24), (-13, -17), (13, -17))]
    return [shadow(0, 0, 98, 11), mirrored(rect(36, -26, 11, 26, WOOD, stroke_width=3)),
            path("M-54-24v-62L0-124l54 38v62z", "#f0cf96"), line("M-52-44h104M-52-64h104M-52-84h104", WOOD_LIGHT, 2),
            path("M-70-82L0-136l70 54-9 12L0-116l-61 46z", CORAL), path("M-19-24v-30a19 19 0 0138 0v30z", "#6b4a2b"),
            group(circle(0, -93, 8, MILK), path("M-17-24h34l7 27h-48z", WOOD_LIGHT), line("M-18-15h36M-20-6h40", WOOD, 2),
                  at(-68, 6, hen, flip=True), at(-34, 10, chick),
                  at(66, 8, ripe and eggs, path("M-28-14h56q-2 16-28 16t-28-16z", STRAW), line("M-18-8l10 4M4-4l12-5", WOOD_LIGHT, 2)),
                  stroke_width=2.5)]


def silver_vine(ripe):
    crown = ((-46, -98, 32), (-30, -136, 34), (14, -148, 36), (46, -112, 34), (0, -104, 38))
    fruit = [line("M0-8v-7"), path("M0-10q11 2 8 14L0 15-8 4q-3-12 8-14z", "#e4ec7a"), line("M-3-3v5", WHITE, 2)]
    spots = ((-52, -96), (-30, -136), (-12, -96), (14, -150), (24, -110), (54, -108))
    return [shadow(0, 0, 66, 10), path("M-20 2q12-14 10-74h20q-2 60 10 74q-20 5-40 0z", WOOD), line("M-10-20q22-4 19-20M-9-46q16-2 18-16", LAWN, 4),
            puffs(crown, "#74bd6c"), line("M-44-146q6-14 20-14", "#b4e39a", 5),
            [at(x, y, fruit, stroke_width=2.5) if ripe else bloom(x, y, WHITE, 0.6) for x, y in spots], tuft(-28, 4), tuft(30, 5, 0.8)]


# The drawing of each field, its width and its height above the foot.
FIELDS = {1: (carrot_patch, 260, 104), 2: (fish_pond, 304, 144), 3: (hen_house, 212, 144), 4: (silver_vine, 176, 192)}
BELOW_FOOT = 24


def assets(content):
    for field in content["grow_master"]:
        number = field.grow_id
        drawing, width, height = FIELDS[number]
        whole = height + BELOW_FOOT
        for state, ripe in ((1, False), (2, True)):
            for time in TIMES:
                yield picture(f"Img/Home/GrowPoint/grow{number}_{state}_{time}.png", round(width * DENSITY), round(whole * DENSITY),
                              half_lit(time, drawing(ripe)), view=(-width / 2, -height, width, whole))
        side = max(width, whole)
        for size, pixels in (("l", 152), ("s", 72)):
            yield picture(f"Img/Thumb/{size}/grow/{number}.png", pixels, pixels, drawing(True),
                          view=(-side / 2, -height - (side - whole) / 2, side, side))
        yield template(f"Scene/Home/Grow/Field{number}Node.csb", "Scene/Home/Grow/FieldNode.xml.in", id=number, width=width, height=height)
        yield template(f"Scene/Home/Grow/EffectGrow/EffectGrow{number}Node.csb", "Scene/Home/Grow/EffectGrow/EffectGrowNode.xml.in", item=field.item_id)
