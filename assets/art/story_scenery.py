"""The places of the stories. Each is drawn by daylight, and `lit` gives it the colours of another hour."""

import random

from art.cats import fill, oval, patterned, shape
from art.outfits import SCARLET, blossom, fish
from draw import (BLUE, CORAL, CREAM, GOLD, HONEY, INK, LEAF, LEAF_LIGHT, LILAC, MILK, ORANGE, PAPER, PINK, SAND, SLATE,
                  STONE, STRAW, WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse, gradient, group,
                  lighter, line, mirrored, path, paw, picture, rect, star, tag, text, tube)

WIDTH, HEIGHT = 1334, 750
SKIES = {"day": ("#8fd3f0", "#e4f5f2"), "dusk": ("#9d8fd0", "#f9a98c", "#ffe2a0"),
         "night": ("#1f2a5c", "#4b4f94", "#8577b0"), "rain": ("#8d9cb3", "#ccd6dd")}
# The share of red, green and blue that is left.
LIGHT = {"day": (1, 1, 1), "dusk": (1, 0.84, 0.72), "night": (0.46, 0.52, 0.76), "evening": (0.82, 0.76, 0.86),
         "rain": (0.78, 0.84, 0.9), "lamplight": (1, 0.94, 0.86)}


def lit(hour, *shapes):
    red, green, blue = LIGHT[hour]
    matrix = tag("feColorMatrix", values=f"{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0")
    return tag("filter", matrix, id=hour, color_interpolation_filters="sRGB") + group(shapes, filter=f"url(#{hour})")


def scattered(count, top, bottom, motif):
    """A motif, given as a function of x, y and a count, strewn over a band of the picture, farthest first."""
    chance = random.Random(count * 1000 + top)
    spots = [(round((i + chance.random()) * WIDTH / count), chance.randint(top, bottom), i) for i in range(count)]
    return [motif(*spot) for spot in sorted(spots, key=lambda spot: spot[1])]


def glow(x, y, r, colour="#ffe08a"):
    return fill(oval(x, y, r), gradient(colour + "cc", colour + "44", colour + "00", kind="radial"))


def sparkle(x, y, r, colour=CREAM):
    return star(x, y, r, colour, 4, 0.3, stroke="none")


def _band(top, *colours):
    return fill(f"M0 {top}H{WIDTH}V{HEIGHT}H0z", gradient(*colours))


def _cloud(x, y, scale, colour):
    return at(x, y, fill(oval(0, 0, 92, 23) + oval(-30, -22, 32) + oval(22, -32, 42), colour), scale=scale)


def moon(x, y, r=50):
    return [glow(x, y, r * 2.6, "#fff3c0"), fill(oval(x, y, r), "#fff3c0"),
            fill(oval(x - r * 0.3, y - r * 0.2, r * 0.2) + oval(x + r * 0.3, y + r * 0.35, r * 0.14), "#f3e0a0")]


def sky(hour):
    ground = fill(f"M0 0H{WIDTH}V{HEIGHT}H0z", SKIES[hour][-1]) + fill(f"M0 0H{WIDTH}V440H0z", gradient(*SKIES[hour]))
    if hour == "night":
        return [ground,
                scattered(90, 8, 420,
                          lambda x, y, n: sparkle(x, y, 11) if n % 7 == 0
                          else fill(oval(x, y, 1.4 + n % 3 * 0.6), CREAM, 0.8))]
    colour = {"day": WHITE, "dusk": "#ffd9c4", "rain": "#b4bfcf"}[hour]
    return [ground,
            [_cloud(*place, colour) for place in ((130, 90, 0.7), (560, 130, 1), (900, 90, 0.65), (1260, 170, 0.85))]]


def _hills(top, far="#b5dfc0", near="#98d09a"):
    return at(0, top, fill("M0 40Q200-70 460 40Q760 60 940-30Q1140-80 1334 30V400H0z", far),
              fill("M0 70Q300 20 620 90Q1000 30 1334 80V400H0z", near))


def _crown(colour, discs, outlined=True):
    outline = "".join(oval(*disc) for disc in discs)
    x, y, r = discs[0]
    return [line(outline, width=8) if outlined else "", fill(outline, darker(colour, 0.1)),
            clipped(path(outline), at(-8, -16, fill(outline, colour))),
            line(f"M{x - r * 0.6} {y - r * 0.2}q{r * 0.1} {-r * 0.45} {r * 0.55} {-r * 0.5}", lighter(colour), 9)]


def tree(x, y, scale=1, colour=LEAF, fruit=ORANGE):
    fruits = ([circle(*spot, 11, fruit, stroke_width=3) for spot in ((-70, -170), (10, -150), (44, -236), (84, -176))]
              if fruit else "")
    return at(x, y, fill(oval(0, 0, 96, 16), INK, 0.12), shape("M-16-140Q-14-30-28 0Q0 8 28 0Q14-30 16-140z", WOOD, 4),
              _crown(colour, ((-20, -230, 66), (46, -222, 58), (-76, -170, 54), (78, -166, 52), (0, -160, 58))), fruits,
              scale=scale)


def _bush(x, y, scale=1, bloom=PINK):
    flowers = [blossom(*spot, 13, bloom, WHITE) for spot in ((-56, -22), (-12, -52), (20, -18), (58, -30))]
    return at(x, y, _crown(LEAF, ((0, -38, 46), (-52, -18, 36), (52, -20, 38), (0, -10, 32))), flowers, scale=scale)


def meadow(top, flowers=18):
    def flower(x, y, n):
        return at(x, y, line("M0 0V22", LEAF, 3), blossom(0, 0, 13, (WHITE, PINK, "#ffe98a", LILAC)[n % 4], HONEY),
                  scale=0.6 + (y - top) / 380)

    return [scattered(22, top, 740, lambda x, y, n: line(f"M{x} {y}v-15m-9 15l-4-11m22 11l4-11", "#69ab58", 3.5)),
            scattered(flowers, top + 10, 730, flower)]


def _shoji(x, y, width, height, paper=MILK):
    bars = ("".join(f"M{x + i * width / 6:.0f} {y}v{height}" for i in range(1, 6))
            + "".join(f"M{x} {y + i * height / 4:.0f}h{width}" for i in range(1, 4)))
    return [rect(x, y, width, height, paper), line(bars, WOOD_LIGHT, 3), rect(x, y, width, height, "none"),
            line(f"M{x + width / 2} {y}v{height}")]


def _house():
    return [rect(-10, 200, 370, 240, PAPER), _shoji(26, 236, 296, 196),
            patterned("M-10 100H320L424 208H-10z", SLATE, line("M0 136H420M0 172H420", lighter(SLATE), 4), width=4),
            rect(30, 490, 24, 50, WOOD), rect(380, 490, 24, 50, WOOD),
            patterned("M-10 432H384L430 486H-10z", WOOD_LIGHT, line("M0 450H430M0 468H430", "#c48f54", 3), width=4),
            rect(-10, 486, 440, 20, WOOD)]


def yard():
    pickets = [shape(f"M{x} 420V342l19-20 19 20V420z", CREAM, 4) for x in range(-16, WIDTH, 50)]
    return [_hills(270), _band(408, "#bde287", "#86c063"), rect(-10, 352, 1360, 12, SAND),
            rect(-10, 390, 1360, 12, SAND), pickets, meadow(450)]


def garden(hour):
    stones = [ellipse(x, y, r, r * 0.36, STONE) for x, y, r in ((330, 566, 52), (420, 628, 58), (470, 704, 64))]
    land = lit(hour, yard(), _house(), tree(1150, 470, 1.2), _bush(520, 436, 0.8, LILAC), _bush(900, 440),
               _bush(1300, 560, 1.1, "#9db8f5"), stones)
    heavens = {"dusk": [glow(760, 290, 230), fill(oval(760, 290, 62), "#fff0b8")],
               "night": moon(880, 120)}.get(hour, "")
    weather = {"night": [glow(174, 340, 280), _shoji(26, 236, 296, 196, "#ffe6a0"), _fireflies()],
               "rain": [scattered(7, 540, 730,
                                  lambda x, y, n: fill(oval(x, y, 70, 15), "#b9d3e3", 0.8)
                                  + line(oval(x, y, 26, 5), WHITE, 2)),
                        scattered(150, -20, 730,
                                  lambda x, y, n: line(f"M{x} {y}l-9 {26 + n % 4 * 6}", WHITE, 2.5,
                                                       opacity=0.55))]}.get(hour, "")
    return [sky(hour), heavens, land, weather]


def _fireflies():
    return scattered(13, 380, 680, lambda x, y, n: glow(x, y, 18, "#f3ffa8") + fill(oval(x, y, 3), "#fbffd8"))


def veranda(hour):
    """The garden as seen from inside the house."""
    boards = line("".join(f"M0 {y}H{WIDTH}" for y in (566, 612, 672)), "#c48f54", 4)
    room = [rect(-10, 530, 1360, 230, WOOD_LIGHT), boards, _shoji(-190, 40, 400, 490), _shoji(1160, 40, 400, 490),
            rect(-10, -10, 1360, 52, WOOD)]
    heavens = moon(960, 150, 62) if hour == "night" else [glow(980, 270, 260), fill(oval(980, 270, 66), "#fff0b8")]
    return [sky(hour), heavens, lit(hour, yard(), tree(310, 470, 0.95), _bush(1060, 470), room)]


def _awning(width, colour):
    step = width / 8
    return [shape(f"M{i * step * 0.92 + width * 0.04:.0f} 0h{step * 0.92:.0f}"
                  f"L{(i + 1) * step:.0f} 56a{step / 2} {step / 2.6:.0f} 0 0 1 {-step} 0z",
                  MILK if i % 2 else colour, 3.5)
            for i in range(8)]


def _goods(colour):
    return ([circle(x, -8 - x % 3 * 3, 14, colour, stroke_width=3) for x in range(20, 100, 19)]
            + [rect(0, -4, 112, 40, WOOD_LIGHT, 4)])


def _shop(x, top, wall, colour, name, wares):
    windows = [rect(left, top + 34, 66, 62, "#cdeefa", 8) + line(f"M{left + 33} {top + 34}v62", width=3)
               for left in (52, 202)]
    return at(x, 0, rect(8, top, 304, 500 - top, wall),
              shape(f"M-6 {top + 6}L26 {top - 52}H294L326 {top + 6}z", darker(colour, 0.15), 4), windows,
              rect(30, 330, 260, 170, darker(wall, 0.35)), at(0, 290, _awning(320, colour)),
              rect(66, 232, 188, 52, CREAM, 14), text(160, 269, name, 30), at(40, 464, wares[0]),
              at(168, 464, wares[1]))


def street():
    catch = [at(x, -14, fish(BLUE), scale=0.7, rotate=60) for x in (26, 56, 86)] + [rect(0, -4, 112, 40, "#d5e6ee", 4)]
    shops = [_shop(8, 120, "#e3f0f5", BLUE, "さかな", (catch, catch)),
             _shop(340, 100, "#fdeccb", LEAF, "やおや", (_goods(CORAL), _goods(LEAF_LIGHT))),
             _shop(672, 124, "#fde3df", CORAL, "おだんご", (_goods(PINK), _goods(MILK))),
             _shop(1004, 104, "#f7e6c0", HONEY, "パン", (_goods("#e8b068"), _goods(STRAW)))]
    paving = [rect(x + row % 2 * 70, 548 + row * 52, 126, 40, "#f3e4c4", 16, stroke="none") for row in range(4)
              for x in range(-70, WIDTH, 140)]
    return [sky("day"), _hills(300), _band(490, "#e8d3a8", "#dcc08c"), paving, rect(-10, 496, 1360, 32, STONE), shops]


def _toadstool(x, y, scale):
    return at(x, y, rect(-11, -30, 22, 32, CREAM, 9),
              patterned("M-36-26C-34-70 34-70 36-26Q0-16-36-26z", CORAL,
                        fill(oval(-14, -42, 7) + oval(14, -48, 6) + oval(22, -30, 4), MILK)),
              scale=scale)


def forest():
    trunks = scattered(15, 400, 440,
                       lambda x, y, n: fill(f"M{x} 0h{26 + n % 3 * 12}l6 {y + 40}h{-38 - n % 3 * 12}z", "#9cc59a"))
    canopy = _crown("#5aa65c", [(x, 10 + x * 7 % 50, 96) for x in range(-20, 1400, 131)])
    beams = [fill(f"M{x} 0h70l-150 640h-150z", gradient("#fffbd088", "#fffbd000")) for x in (520, 760, 1040)]
    giants = [at(x, 600, shape("M-44-620Q-30-120-76 0Q-30 16 0 0Q40 18 76 0Q30-120 44-620z", WOOD, 4),
                 line("M-12-420v90M14-260v110M-18-130v70", darker(WOOD), 4))
              for x in (70, 1270)]
    return [_band(0, "#c4e6b0", "#eef8d0"), trunks, _band(430, "#a9d47c", "#6fae5a"),
            fill("M640 430Q520 520 600 580Q660 650 420 750H960Q900 620 740 560Q660 500 720 430z", "#e6d3a0"),
            meadow(460, 9), tree(340, 470, 1.15, "#7cbd64", WOOD_LIGHT), tree(1000, 476, 1.25, "#8cc66a", WOOD_LIGHT),
            giants, canopy, beams, _bush(190, 600, 1, WHITE), _bush(1150, 610, 1, GOLD), _toadstool(300, 560, 1),
            _toadstool(350, 572, 0.65), _toadstool(1030, 560, 0.9)]


def _sheep(x, y, scale):
    wool = "".join(oval(*disc) for disc in ((-28, -44, 24), (0, -54, 26), (28, -44, 24), (14, -30, 22), (-14, -30, 22)))
    return at(x, y, line("M-20-14V4M20-14V4", width=8), line(wool, width=8), fill(wool, MILK),
              ellipse(-46, -46, 18, 21, "#f3d9bd"), circle(-46, -68, 11, MILK, stroke_width=3),
              fill(oval(-53, -46, 2.6) + oval(-40, -46, 2.6), INK), scale=scale)


def farm(flowers=20):
    barn = at(220, 440, shape("M-130 0V-140L0-226L130-140V0z", "#e0705a", 4), tube("M-146-134L0-232L146-134", MILK, 12),
              rect(-52, -104, 104, 104, "#c85a48"), line("M-46-98L46-6M46-98L-46-6", MILK, 7),
              circle(0, -156, 22, "#cdeefa"))
    sails = [at(0, -190, rect(2, -128, 34, 104, MILK, 3), line("M0 0V-130M2-94h34M2-60h34", width=3),
                rotate=25 + 90 * i)
             for i in range(4)]
    mill = at(1120, 410, shape("M-56 0L-36-180H36L56 0z", PAPER, 4), shape("M-46-178Q0-250 46-178z", SLATE, 4),
              rect(-16, -52, 32, 52, WOOD, 12), sails, circle(0, -190, 10, HONEY))
    rails = ([rect(-10, y, 1360, 13, WOOD_LIGHT) for y in (452, 484)]
             + [rect(x, 432, 18, 90, WOOD_LIGHT, 6) for x in range(30, WIDTH, 140)])
    return [sky("day"), _hills(280), _band(396, "#c8e68c", "#8cc463"), barn, mill, tree(470, 408, 0.5, fruit=CORAL),
            _sheep(640, 430, 0.7), _sheep(880, 436, 0.8), rails, meadow(530, flowers)]


def harbour(hour):
    waves = scattered(30, 345, 520, lambda x, y, n: line(f"M{x} {y}q12 9 24 0q12 9 24 0", WHITE, 3, opacity=0.7))
    tower = patterned("M-42 0L-28-190H28L42 0z", MILK, line("M-50-40H50M-50-120H50", CORAL, 40), width=4)
    lighthouse = at(1160, 370, shape("M-150 24Q-120-26-40-16H200V24z", "#b9b4a8", 4),
                    at(0, -10, tower, rect(-22, -228, 44, 38, "#ffe98a"), rect(-38, -196, 76, 12, SLATE, 4),
                       shape("M-32-228L0-258L32-228z", CORAL, 4)))
    boat = at(230, 460, line("M0-30V-210", width=6), shape("M8-204Q96-130 104-50H8z", MILK, 4),
              shape("M-8-180Q-60-120-80-50H-8z", STRAW, 4), paw(46, -96, 1, BLUE),
              patterned("M-124-36H130Q110 24 70 24H-80Q-112 20-124-36z", CORAL, line("M-130-18H130", MILK, 8), width=4))
    pier = [[rect(x, 490, 36, 70, WOOD, 10) for x in range(60, WIDTH, 236)],
            line("M96 508" + "q100 44 200 0m36 0" * 6, STRAW, 7), rect(-10, 548, 1360, 220, WOOD_LIGHT),
            line("".join(f"M{x} 550L{x + (x - 667) * 0.35:.0f} 750" for x in range(7, WIDTH, 88)), "#bb854c", 4)]
    gulls = [line(f"M{x} {y}q16-16 30 2q14-18 30-2", WHITE, 5) for x, y in ((400, 200), (470, 236), (940, 170))]
    sun = [glow(940, 320, 280), fill(oval(940, 320, 78), "#fff0b8")] if hour == "dusk" else ""
    sea = _band(330, "#ffc9a0", "#9a8fd0", "#6a78b8") if hour == "dusk" else _band(330, "#8ad4ea", "#3f98d0")
    return [sky(hour), sun, sea, waves, gulls, lit(hour, lighthouse, boat, pier)]


def shooting_star(x, y, scale=1):
    return at(x, y, fill("M0-6L260 0L0 6z", gradient("#fff3c0", "#fff3c000", kind="across")), glow(0, 0, 36),
              star(0, 0, 16, "#fff3c0", stroke="none"), scale=scale, rotate=-28)


def starry_hill():
    milky_way = group((glow(x, 360 - x // 4, 190, "#d9c8ff") for x in range(0, 1400, 100)), opacity=0.3)
    town = scattered(36, 446, 490, lambda x, y, n: glow(x, y, 10) + fill(oval(x, y, 2.4), "#ffe98a"))
    hill = [shape("M-10 560Q500 420 1344 520V760H-10z", gradient("#a9d47c", "#6fae5a"), 4), meadow(560),
            tree(1170, 530, 1.1, fruit=None)]
    return [sky("night"), milky_way, moon(170, 120, 42), shooting_star(820, 150), lit("night", _hills(390)), town,
            lit("night", hill), _fireflies()]


def lantern(x, y, colour, scale=1):
    return at(x, y, glow(0, 30, 70), rect(-11, 0, 22, 62, INK, 3), ellipse(0, 31, 23, 27, colour, stroke_width=3),
              line("M-21 22H21M-21 40H21", darker(colour), 2), fill(oval(0, 31, 10, 16), "#fff6c8", 0.7), scale=scale)


def _stall(x, colour, name, wares):
    return at(x, 290, rect(14, 40, 272, 150, "#ffe2a0"), glow(150, 120, 190), rect(8, 40, 14, 220, WOOD),
              rect(278, 40, 14, 220, WOOD), at(30, 172, _goods(wares)), at(158, 172, _goods(wares)),
              rect(0, 186, 300, 76, colour, 6), text(150, 236, name, 36, MILK), _awning(300, colour))


def festival():
    gate = at(667, 490, mirrored(rect(-130, -290, 32, 290, SCARLET)), rect(-160, -246, 320, 24, SCARLET),
              shape("M-196-322Q0-296 196-322L180-282Q0-268-180-282z", SCARLET, 4), rect(-20, -278, 40, 50, INK, 4),
              star(0, -253, 15, stroke="none"))
    grounds = [[tree(x, 480, 1.25, fruit=None) for x in (60, 330, 1010, 1290)], _band(470, "#d9c49c", "#bda078"),
               fill("M580 470H754L960 750H374z", STONE)]
    rays = line("M0-34V-76", "currentColor", 5, stroke_dasharray="18 12 1 10")
    fireworks = [at(x, y, [at(0, 0, rays, rotate=turn) for turn in range(0, 360, 24)], color=colour, scale=size)
                 for x, y, colour, size in ((560, 110, PINK, 0.7), (780, 104, STRAW, 0.8))]
    lanterns = [lantern(x, 20 + 62 * (1 - ((x % 667 - 333) / 333) ** 2), (CORAL, "#ffe2a0")[i % 2])
                for i, x in enumerate(range(56, WIDTH, 111))]
    return [sky("night"), fireworks, lit("night", _hills(350), grounds), glow(667, 560, 420), lit("evening", gate),
            _stall(60, CORAL, "たこやき", "#d9a468"), _stall(974, BLUE, "わたあめ", PINK),
            line("M0 20Q333 144 667 20Q1000 144 1334 20", width=3), lanterns]


def assets(_content):
    places = [garden("day"), garden("dusk"), garden("night"), street(), forest(), farm(), harbour("day"), starry_hill(),
              festival(), garden("rain")]
    for bg_id, place in enumerate(places, 1):
        yield picture(f"Img/Story/Bg/{bg_id}.jpg", WIDTH, HEIGHT, place)
    haze = gradient(*[CREAM + "18"] * 3, CREAM + "88", CREAM, kind="radial")
    yield picture("Img/Story/memory.png", 334, 188, fill(oval(167, 94, 236, 134), haze))
