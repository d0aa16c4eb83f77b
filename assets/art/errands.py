"""The errand map with its places, the errands' pictures, and the marks of the errand and mission popups."""

import random

from art import story_scenery as scenery
from art.cats import fill, oval, patterned, portrait, shape
from art.items import item
from art.story_scenery import glow, lantern, sparkle, tree
from draw import (BLUE, CORAL, CREAM, GOLD, GREY, HONEY, INK, LEAF, LEAF_LIGHT, LILAC, MILK, ORANGE, PAPER, PINK, RED,
                  SAND, SLATE, STONE, STRAW, WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse, gradient,
                  heart, lighter, line, mirrored, path, paw, picture, rect, star, text, tube)
from recipes import template

WIDTH, HEIGHT = 1334, 750
WATER, ROAD = "#7cc8ea", "#f6e3b0"
# Where the places stand on the map, from its top left corner, as Scene/Quest/QuestScene.xml has them.
SPOTS = ((330, 530), (210, 230), (610, 260), (1050, 520), (1030, 230), (690, 560))
SEA = "M1344 372Q1240 380 1200 440Q1170 500 1090 560Q980 600 930 660Q890 720 860 760H1344z"
RIVER = "M850 60Q800 170 836 260Q880 340 850 420Q836 520 900 580Q950 620 960 680"
ROADS = ("M60 700Q190 670 330 590Q500 660 690 620", "M330 560Q130 470 210 290Q400 380 610 320Q800 380 1030 290",
         "M610 320Q560 430 680 440Q860 410 1030 560", "M680 440Q520 470 380 540")


def _house(x, y, roof, scale=1, wall=PAPER):
    return at(x, y, rect(-26, -38, 52, 38, wall), shape("M-34-36L-20-62H20L34-36z", roof, 4),
              rect(-16, -24, 13, 24, WOOD, 3, stroke_width=3), rect(5, -26, 13, 13, "#cdeefa", 3, stroke_width=3),
              scale=scale)


def _shop(x, y, colour, height):
    stripes = [shape(f"M{left}-52h16v14a8 8 0 0 1-16 0z", MILK if i % 2 else colour, 3)
               for i, left in enumerate(range(-40, 40, 16))]
    windows = [rect(left, 12 - height, 18, 16, "#cdeefa", 3, stroke_width=3) for left in (-24, 6)]
    return at(x, y, rect(-36, -height, 72, height, lighter(colour, 0.78)), windows,
              shape(f"M-42{-height}l10-22h64l10 22z", darker(colour, 0.1), 4), rect(-28, -40, 56, 40, WOOD), stripes,
              [circle(spot, -14, 7, colour, stroke_width=2.5) for spot in (-15, 0, 15)],
              rect(-28, -12, 56, 12, WOOD_LIGHT, stroke_width=3))


def _round_tree(x, y, scale=1, colour=LEAF):
    crown = oval(0, -50, 22) + oval(-16, -32, 17) + oval(16, -32, 17)
    return at(x, y, fill(oval(0, 0, 22, 6), INK, 0.13), rect(-5, -22, 10, 22, WOOD, 3, stroke_width=3),
              line(crown, width=7), fill(crown, colour), line("M-12-52q2-10 12-12", lighter(colour), 5), scale=scale)


def _fir(x, y, scale=1, colour="#4f9a68"):
    return at(x, y, rect(-5, -14, 10, 14, WOOD, stroke_width=3),
              shape("M0-76L18-46H11L26-12H-26L-11-46H-18z", colour), scale=scale)


def _acorn(x, y, scale=1):
    return at(x, y, shape("M-12-4Q-13 16 0 20Q13 16 12-4z", WOOD_LIGHT, 3), line("M0-14v-6"),
              shape("M-15 0Q-14-15 0-15Q14-15 15 0z", WOOD, 3), scale=scale, rotate=18)


def _sheep(x, y):
    wool = oval(-9, -14, 10) + oval(2, -19, 10) + oval(11, -13, 10)
    return at(x, y, line("M-7-6V2M9-6V2"), line(wool, width=6), fill(wool, MILK),
              circle(-18, -16, 8, "#f3d9bd", stroke_width=3), fill(oval(-20, -17, 1.6), INK))


def _boat(x, y, scale=1):
    return at(x, y, shape("M2-66Q32-42 34-18H2z", MILK), shape("M-4-56Q-22-36-26-18H-4z", STRAW),
              shape("M-38-12H40Q32 8 20 8H-22Q-34 6-38-12z", CORAL), scale=scale)


def _ground(colour):
    """The round of land that a place stands on."""
    return [fill(oval(0, 70, 140, 46), INK, 0.14), ellipse(0, 62, 134, 46, darker(colour, 0.22)),
            ellipse(0, 52, 134, 46, colour)]


def _street():
    flags = [shape(f"M{x} {y}l8 16 8-15z", colour, 2.5) for x, y, colour in
             ((-100, -72, GOLD), (-78, -78, PINK), (62, -78, LEAF_LIGHT), (84, -73, GOLD))]
    return [_ground("#f1dcae"), line("M-112-68Q0-104 112-68", width=2.5), flags, _shop(0, 34, CORAL, 108),
            _shop(-80, 52, BLUE, 88), _shop(80, 52, LEAF, 88), paw(-14, 66, 0.5, SAND), paw(14, 80, 0.5, SAND)]


def _forest():
    toadstool = [rect(-5, -14, 10, 16, CREAM, 4, stroke_width=3),
                 patterned("M-17-12C-16-34 16-34 17-12z", CORAL, fill(oval(-6, -19, 3) + oval(7, -22, 3), MILK))]
    return [_ground("#9bd07a"), _fir(-62, 26, 1.35), _fir(66, 26, 1.5), _round_tree(0, 42, 2, "#7cbd64"),
            _acorn(-26, -24, 0.7), _acorn(24, -48, 0.7), _round_tree(-96, 62, 1.15), _round_tree(98, 64, 1.05, STRAW),
            at(-42, 78, toadstool), _acorn(36, 70)]


def _farm():
    sails = [at(0, -88, rect(1, -56, 17, 44, MILK, 2, stroke_width=3), line("M0 0V-56", width=3), rotate=25 + 90 * i)
             for i in range(4)]
    mill = at(58, 40, shape("M-28 0L-18-82H18L28 0z", PAPER, 4), shape("M-24-82Q0-118 24-82z", SLATE, 4),
              rect(-8, -24, 16, 24, WOOD, 6, stroke_width=3), sails, circle(0, -88, 6, HONEY, stroke_width=3))
    barn = at(-56, 42, shape("M-48 0V-54L0-90L48-54V0z", "#e0705a", 4), tube("M-54-52L0-92L54-52", MILK, 5),
              rect(-20, -40, 40, 40, "#c85a48"), line("M-15-35L15-5M15-35L-15-5", MILK),
              circle(0, -60, 8, "#cdeefa", stroke_width=3))
    return [_ground("#cfe88e"), barn, mill, _sheep(-40, 80), _sheep(22, 72), _sheep(84, 74)]


def _harbour():
    tower = patterned("M-24 0L-16-92H16L24 0z", MILK, line("M-30-20H30M-30-60H30", CORAL, 20), width=4)
    lighthouse = at(62, 36, glow(0, -104, 44), tower, rect(-12, -114, 24, 20, "#ffe98a"),
                    rect(-22, -96, 44, 8, SLATE, 3, stroke_width=3), shape("M-18-114L0-132L18-114z", CORAL, 4))
    planks = patterned("M-124 34H-10L-2 56H-128z", WOOD_LIGHT,
                       line("M-100 30v30M-76 30v30M-52 30v30M-28 30v30", WOOD, 2))
    return [_ground(WATER), shape("M6 46Q20 18 62 20Q110 18 122 48Q64 66 6 46z", STONE, 4), lighthouse, planks,
            _house(-74, 38, BLUE, 1.2), _boat(-8, 76, 1.05), line("M52 78q7 6 14 0q7 6 14 0", WHITE, 3),
            line("M-50-72q9-9 16 1q8-10 17-1M-8-50q7-7 12 1q6-8 13-1", WHITE)]


def _observatory():
    return [at(14, -50, rect(0, -8, 42, 16, GOLD, 3), rotate=-38), rect(-34, -32, 68, 34, PAPER),
            shape("M-38-32A38 38 0 0 1 38-32z", LILAC, 4), rect(-9, -22, 18, 24, "#ffe98a", 7, stroke_width=3)]


def _owl():
    eyes = mirrored(circle(-16, -16, 16, MILK, stroke_width=3), fill(oval(-15, -16, 6), INK))
    wings = mirrored(shape("M-36-2Q-52 24-32 42Q-22 20-36-2z", darker(WOOD), 3))
    cap = [shape("M-18-48H18V-38H-18z", SLATE, 3), shape("M0-64L36-52L0-42L-36-52z", SLATE, 3)]
    return [tube("M-52 52H52", WOOD_LIGHT, 6), ellipse(0, 2, 38, 46, WOOD), fill(oval(0, 24, 21, 20), CREAM), wings,
            eyes, shape("M-6-6H6L0 6z", HONEY, 3), cap, mirrored(line("M-16 46v7M-9 46v7", HONEY, 5))]


def _letter():
    return at(0, 0, rect(-48, -32, 96, 64, MILK, 7), line("M-44-28L0 8L44-28", width=3),
              heart(0, 6, 11, stroke_width=3), rotate=-10)


def _starry_hill():
    night = patterned(oval(0, -4, 112, 106), gradient("#3d4388", "#8577b0"),
                      [sparkle(*spot) for spot in ((-70, -40, 9), (-30, -84, 7), (76, -24, 8), (36, -88, 6))],
                      fill(oval(58, -58, 17), "#fff3c0"), width=4)
    return [night, _ground("#7fbf8c"), shape("M-118 56Q-60 4 0 6Q60 4 118 56", "#8fcb94", 4),
            at(-4, 14, _observatory()), _fir(-84, 50, 0.8), _fir(88, 54, 0.7), star(-56, -66, 13, stroke_width=3),
            star(-30, 70, 10, stroke_width=3)]


def _festival(lit=True):
    scarlet = "#e0563e" if lit else GREY
    gate = at(0, 52, mirrored(rect(-54, -116, 16, 116, scarlet)), rect(-70, -94, 140, 13, scarlet),
              shape("M-88-132Q0-118 88-132L80-110Q0-102-80-110z", scarlet, 4), star(0, -98, 15, GOLD if lit else STONE))
    lanterns = mirrored(line("M-106 56V-30H-86", width=5), lantern(-88, -28, CORAL, 0.62)) if lit else ""
    stars = [star(*spot, stroke_width=3) for spot in ((-112, -72, 12), (114, -84, 10, PINK))] if lit else ""
    sign = "" if lit else [rect(-48, -10, 96, 42, CREAM, 8), text(0, 21, "おわり", 26)]
    return [_ground("#d8c6ee" if lit else STONE), _round_tree(-72, 36, 1.2, PINK if lit else LEAF),
            _round_tree(72, 36, 1.2, PINK if lit else LEAF), shape("M-26 30H26L48 92Q0 102-48 92z", STONE), gate,
            lanterns, stars, sign]


def _locked():
    mist = "".join(oval(*disc) for disc in ((-78, 30, 44), (-36, -12, 52), (34, -18, 56), (80, 28, 44), (0, 36, 52)))
    padlock = at(0, 10, tube("M-17-8V-22a17 17 0 0 1 34 0V-8", GREY, 7), rect(-29, -10, 58, 46, HONEY, 10),
                 circle(0, 9, 6, INK, stroke="none"), line("M0 10v12", width=5))
    return [_ground("#b9cfa8"), line(mist, "#9fb0c0", 8), fill(mist, gradient(WHITE, "#e3ecf3")), padlock]


def _mountain(x, y, scale):
    return at(x, y, patterned("M-90 0L-14-92Q0-106 14-92L90 0", "#9cc7b4",
                              fill("M-44-56L-22-44L-4-60L16-44L44-58L0-120z", MILK)), scale=scale)


def _is_free(x, y):
    """Whether a small thing can stand there without touching a place, the sea, the river or a road."""
    near_place = any(abs(x - px) < 165 and -120 < y - py < 165 for px, py in SPOTS)
    in_water = 790 < x < 930 or x + y > 1500
    on_road = (300 < y < 480 and 150 < x < 1000) or (y > 590 and x < 260)
    return not (near_place or in_water or on_road)


def _map():
    chance = random.Random(7)
    spots = sorted(((x + chance.randint(-20, 20), y + chance.randint(-18, 18))
                    for x in range(20, WIDTH, 62) for y in range(150, 790, 58)), key=lambda spot: spot[1])
    greens = (LEAF, "#7cbd64", "#8cc66a", PINK)
    woods = [_fir(x, y, 0.75) if y < 330 and chance.random() < 0.5 else _round_tree(x, y, 0.72, chance.choice(greens))
             for x, y in spots if _is_free(x, y) and chance.random() < 0.62]
    tufts = [line(f"M{x} {y}v-9m-6 9l-2-6m14 6l2-6", "#86bd68", 3) for x, y in spots[::3]]
    flowers = [at(x + 24, y + 20, star(0, 0, 7, (WHITE, PINK, "#ffe98a")[x % 3], inner=0.65, stroke="none"),
                  fill(oval(0, 0, 2.4), HONEY)) for x, y in spots[1::4]]
    fields = [at(x, y, patterned("M-46-20H40L52 20H-40z", colour,
                                 line("M-50-7H50M-50 7H56", darker(colour), 3), width=3))
              for x, y, colour in ((330, 392, STRAW), (436, 400, LEAF_LIGHT), (740, 398, "#e8b878"))]
    roads = "".join(ROADS)
    bridges = [at(x, y, patterned("M-34-22H34V22H-34z", WOOD_LIGHT, line("M-17-24v48M0-24v48M17-24v48", WOOD, 2.5)),
                  rotate=turn) for x, y, turn in ((862, 338, -8), (850, 456, 20))]
    waves = [line(f"M{x} {y}q8 7 16 0q8 7 16 0", WHITE, 3) for x, y in
             ((1260, 470), (1220, 570), (1290, 630), (1010, 700), (1120, 720), (950, 730), (1200, 660))]
    fish = at(1262, 706, shape("M-26 0Q-4-20 16-4L30-14V14L16 4Q-4 20-26 0z", ORANGE, 3), fill(oval(-14, -2, 2.4), INK))
    return [fill(f"M0 0H{WIDTH}V130H0z", gradient("#8fd3f0", "#e4f5f2")),
            [_mountain(x, 124, scale) for x, scale in ((60, 0.9), (330, 1), (200, 0.7), (760, 1.05), (900, 0.8),
                                                       (1270, 1), (1140, 0.7), (470, 0.65))],
            shape("M-10 116Q200 92 420 116Q700 134 900 108Q1140 92 1344 120V760H-10z", gradient("#cdeaa0", "#a5d57e")),
            [fill(oval(x, y + 30, 200, 120), "#e2f3b8", 0.55) for x, y in SPOTS], tufts, flowers, fields,
            line(SEA, "#f6e7b8", 56),
            clipped(rect(0, 112, WIDTH, HEIGHT), line(RIVER, "#5aa9d0", 38), line(RIVER, WATER, 30)),
            path(SEA, gradient(WATER, "#56aede"), stroke=WHITE, stroke_width=8), waves, fish, _boat(1280, 556, 0.7),
            line(roads, "#d2b578", 32), line(roads, ROAD, 25), line(roads, SAND, 4, stroke_dasharray="2 16"), bridges,
            _house(520, 450, CORAL, 0.75), _house(214, 450, SLATE, 0.7), _house(1020, 400, HONEY, 0.7), woods]


def _places():
    drawings = {1: _street(), 2: _forest(), 3: _farm(), 4: _harbour(), 5: _starry_hill(), "event": _festival(),
                "event_closed": _festival(lit=False), "locked": _locked()}
    for name, drawing in drawings.items():
        yield picture(f"Img/Quest/img_area_{name}.png", 450, 360, drawing, view=(-150, -120, 300, 240))
    yield picture("Img/Quest/map.jpg", WIDTH, HEIGHT, _map())
    yield picture("Img/Quest/img_pin.png", 88, 96,
                  shape("M22 3H66Q85 3 85 22V64Q85 83 66 83H54L44 93L34 83H22Q3 83 3 64V22Q3 3 22 3z", WHITE))


def _errands(content):
    """Each area's view, and for each of its errands a corner of it with what the errand is about."""
    views = {1: (scenery.street(), (1004, 330), (8, 190), (340, 190)),
             2: (scenery.forest(), (160, 260), (540, 330), (840, 150)),
             3: (scenery.farm(), (50, 190), (950, 110), (590, 230)),
             4: (scenery.harbour("day"), (560, 330), (60, 220), (990, 90)),
             5: (scenery.starry_hill(), (20, 10), (380, 250), (740, 10)),
             6: (scenery.festival(), (502, 40), (50, 240))}
    subjects = {1: item(204), 2: item(201), 4: item(205), 5: _letter(), 6: _owl(), 7: item(202),
                8: item(206), 9: at(0, 30, _sheep(0, 0), scale=1.5), 10: item(207), 11: item(203), 13: star(0, 0, 46),
                14: at(-4, 44, _observatory(), scale=1.3), 15: item(208), 16: lantern(0, -50, CORAL, 1.3)}
    for area, (view, *corners) in views.items():
        yield picture(f"Img/Quest/{area}.jpg", WIDTH, HEIGHT, view)
        quests = [row.quest_id for row in content["quest_master"] if row.area_id == area]
        for i, quest in enumerate(quests):
            x, y = corners[i % len(corners)]
            card = rect(x + 5, y + 5, 320, 320, "none", 48, stroke_width=10)
            subject = at(x + 195, y + 215, subjects.get(quest, ""), scale=1.65)
            for name, size in (("l", 152), ("s", 72)):
                yield picture(f"Img/Thumb/{name}/quest/{area}-{quest}.png", size, size, clipped(card, view, subject),
                              card, view=(x, y, 330, 330))


def _mark(file, size, *shapes):
    return picture(file, size, size, shapes, view=(-50, -50, 100, 100))


def _stamps():
    stamps = (("success", "Success", "大成功", RED, "happy"), ("normal", "Normal", "成功", "#4f9a48", "calm"),
              ("failed", "Failed", "失敗", SLATE, "asleep"))
    for result, scene, word, colour, mood in stamps:
        rim = star(0, 0, 48, MILK, 20, 0.92, stroke=colour, stroke_width=2.5)
        yield _mark(f"Img/Quest/Status/img_stamp_{result}.png", 340, rim,
                    circle(0, 0, 39, lighter(colour, 0.85), stroke=colour, stroke_width=1.2),
                    at(0, -12, portrait(1000, mood), scale=0.3), mirrored(star(-31, -2, 4.5, colour, stroke="none")),
                    rect(-38, 8, 76, 25, colour, 6, stroke="none"),
                    text(0, 28, word, 20, WHITE, WHITE, stroke_width=0.7))
        yield template(f"Scene/Quest/Stamp/{scene}Node.csb", "Scene/Quest/Stamp.xml.in", result=result,
                       shine=int(result == "success"))


def _marks():
    yield _mark("Img/Quest/Status/img_star_on.png", 48, star(0, 3, 46, stroke_width=7))
    yield _mark("Img/Quest/Status/img_star_off.png", 48, star(0, 3, 46, STONE, stroke=SAND, stroke_width=7))
    yield _mark("Img/Quest/Status/img_nikukyu_off.png", 64, circle(0, 0, 45, PAPER, stroke=SAND, stroke_width=6),
                paw(0, 3, 1.6, SAND))
    for number, colour in enumerate((BLUE, HONEY, CORAL), 1):
        yield _mark(f"Img/Quest/Status/img_nikukyu_on{number}.png", 64, circle(0, 0, 45, colour, stroke_width=6),
                    paw(0, 3, 1.6))
        yield _mark(f"Img/Quest/Member/img_num{number}.png", 64, circle(0, 0, 45, CORAL, stroke_width=7),
                    text(0, 23, number, 64, WHITE, WHITE, stroke_width=3))


def _mission_icons():
    def medal(name, colour, *shapes):
        return _mark(f"Img/MissionOrder/icon_{name}.png", 96, circle(0, 0, 46, lighter(colour, 0.55)), shapes)

    def calendar(name, colour, face):
        return medal(name, colour, rect(-27, -26, 54, 56, WHITE, 7, stroke_width=3), line("M-13-33v8M13-33v8"),
                     shape("M-27-13V-19q0-7 7-7H20q7 0 7 7v6z", colour, 3), face)

    yield medal("normal", LEAF_LIGHT, shape("M-20-28Q0-36 8-26Q18-20 32-24V8Q18 12 8 6Q0-4-20 4z", CORAL, 3),
                paw(4, -11, 0.55), tube("M-22-30V32", WOOD_LIGHT, 2))
    yield medal("key", BLUE, at(0, 0, shape("M-4-5H36V16H28V6H22V14H14V5H-4z", GOLD, 3),
                                circle(-18, 0, 18, GOLD, stroke_width=3), paw(-18, 1, 0.6, HONEY), rotate=40))
    yield calendar("daily", HONEY, star(0, 10, 17, stroke_width=3))
    days = zip(("sun", "mon", "tue", "wen", "thu", "fri", "sat"), "日月火水木金土",
               (CORAL, LILAC, ORANGE, BLUE, LEAF, GOLD, SLATE))
    for name, day, colour in days:
        yield calendar(name, colour, text(0, 21, day, 32))


def assets(content):
    for family in (_places(), _errands(content), _stamps(), _marks(), _mission_icons()):
        yield from family
