"""The costumes of the standing figures. The origin is between the feet, and the neck is 325 above it."""

import math
from dataclasses import dataclass

from art.cats import fill, oval, patterned, shape
from art.heads import SKIN, SKIN_SHADE
from draw import (CORAL, CREAM, GOLD, INK, LEAF, MILK, PINK, STRAW, WHITE, WOOD, at, circle, darker, flat, heart,
                  lighter, line, mirrored, paw, rect, star, tube)

SCARLET = "#e5493a"
NAVY = "#46588a"
CHARCOAL = "#45424f"
ICE = "#a5d8f3"

SHOULDER = (-46, -294)
# The bend and the wrist of the arm on the left of the picture; the other arm is its mirror image.
ARMS = {
    "down": ((-78, -266), (-92, -212)),
    "wave": ((-104, -262), (-136, -304)),
    "offer": ((-78, -240), (-126, -246)),
    "hip": ((-138, -252), (-80, -216)),
    "clasp": ((-88, -236), (-32, -214)),
    "chest": ((-104, -220), (-46, -248)),
}


@dataclass(frozen=True)
class Sleeve:
    colour: str
    cuff: str = ""
    length: float = 1  # as a share of the arm
    width: int = 36
    hanging: str = ""  # the pattern on a kimono's long sleeve


@dataclass(frozen=True)
class Outfit:
    clothes: list
    sleeve: Sleeve
    arms: tuple = ("down", "down")
    held: str = ""  # between the clothes and the arms
    over: str = ""  # on top of the arms
    hat: str = ""  # about the middle of the head


def _along(pose, t):
    bend, wrist = ARMS[pose]
    return [(1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(SHOULDER, bend, wrist)]


def _limb(pose, length, colour, width):
    return tube("M" + "L".join("{:.1f} {:.1f}".format(*_along(pose, length * i / 12)) for i in range(13)), colour,
                width)


def _placed_on(pose, t, *shapes):
    """Shapes at a point of the arm, with x pointing along it."""
    (x, y), (ahead_x, ahead_y) = _along(pose, t), _along(pose, t + 0.01)
    return at(x, y, shapes, rotate=math.degrees(math.atan2(ahead_y - y, ahead_x - x)))


def arm(pose, sleeve):
    hand = _placed_on(pose, 1, shape("M0-12C12-19 35-17 35 0C35 13 24 16 18 15C16 24 4 22 0 12z", SKIN, 4))
    if sleeve.hanging:
        x, y = ARMS[pose][1]
        left, right = min(x, -84) - 16, max(x + 6, -66)
        drape = f"M-50-300L{left} {y - 4}Q{left - 6} {y + 86} {left + 22} {y + 88}Q{right} {y + 92} {right} {y + 60}z"
        hand = cloth(drape, sleeve.colour, sleeve.hanging) + hand
    half = sleeve.width / 2 + 3
    cuff = rect(-7, -half, 15, 2 * half, sleeve.cuff or sleeve.colour, 6)
    return [_limb(pose, 1, SKIN, 22) if sleeve.length < 1 else "", hand,
            _limb(pose, sleeve.length - 0.14, sleeve.colour, sleeve.width), _placed_on(pose, sleeve.length, cuff)]


def cloth(outline, colour, *pattern):
    """A piece of clothing, shaded under the chin and down one side."""
    shade = fill(oval(0, -326, 70, 24), INK, 0.12) + fill("M44-330Q40-200 84-20H170V-330z", INK, 0.07)
    return patterned(outline, colour, pattern, shade, width=4.5)


def _bodice(hem, half):
    return f"M-24-326Q-56-320-60-290L{-half} {hem}Q0 {hem + 18} {half} {hem}L60-290Q56-320 24-326z"


def _bell_skirt(hem, half):
    return (f"M-52-240C-80-214 {-half + 8} {hem - 50} {-half} {hem}Q0 {hem + 40} {half} {hem}"
            f"C{half - 8} {hem - 50} 80-214 52-240z")


def _frill(hem, half, colour, count=9):
    """Scallops that peep out under a hem."""
    shares = sorted((2 * i / (count - 1) - 1 for i in range(count)), key=abs, reverse=True)
    return [circle(share * (half - 10), hem + 20 * (1 - share * share) + 2, half / count + 4, colour, stroke_width=3.5)
            for share in shares]


def _legs(shoe, sock=MILK, sock_top=-70):
    leg = "M-52-170L-45-30H-14L-8-170z"
    return mirrored(patterned(leg, SKIN, fill("M-60-170H0V-106H-60z", SKIN_SHADE),
                              rect(-70, sock_top, 80, 200, sock, stroke_width=3), width=4),
                    patterned("M-46-36Q-30-28-13-36Q-8-16-11-4Q-14 2-36 2Q-62 2-60-12Q-58-24-46-36z", shoe,
                              line("M-64-3H-6", lighter(shoe, 0.6), 7), fill(oval(-44, -19, 6, 3.5), WHITE, 0.5),
                              width=4))


def _sandals(strap):
    return mirrored(shape("M-46-70H-14L-12-10H-54Q-56-24-46-34z", MILK, 4), rect(-60, -11, 52, 13, "#d9a468", 6),
                    line("M-50-15L-34-27L-16-15", strap, 6))


def _trousers(colour, hem=-40, *pattern):
    outer, inner = (56, 7) if hem > -80 else (68, 6)
    half = f"L{outer} {hem}Q32 {hem + 8} {inner} {hem}L0-138L{-inner} {hem}Q-32 {hem + 8} {-outer} {hem}"
    return cloth(f"M-60-200H60{half}z", colour, pattern)


def _buttons(colour, *heights, x=0):
    return "".join(circle(x, y, 4.5, colour, stroke_width=2.5) for y in heights)


def _collar(colour=WHITE, rounded=False):
    return mirrored(shape("M0-312C-4-284-46-284-42-318L-24-328z" if rounded else "M0-310L-20-290L-38-318L-22-328z",
                          colour, 3.5))


def bow(x, y, colour, scale=1, tails=True, rotate=0):
    ends = shape("M-3 2L-22 36L-10 33L-5 42L2 4z", colour, 3.5) if tails else ""
    loop = shape("M0 0C-12-18-34-22-34 0C-34 20-12 16 0 0z", colour, 3.5) + line("M-8 0H-18", darker(colour, 0.3), 2.5)
    return at(x, y, mirrored(ends, loop), rect(-7, -8, 14, 16, colour, 5, stroke_width=3.5), scale=scale, rotate=rotate)


def blossom(x, y, r, colour, eye=GOLD):
    petals = [circle(x + r * 0.62 * math.sin(i * math.tau / 5), y - r * 0.62 * math.cos(i * math.tau / 5), r * 0.48)
              for i in range(5)]
    return flat(petals, circle(x, y, r * 0.34, eye), fill=colour)


def _bell(x, y, scale=1):
    return at(x, y, circle(0, 0, 14, GOLD, stroke_width=3.5), line("M-13-3H13M0 6V13", width=2.5),
              fill(oval(0, 5, 3), INK), fill(oval(-5, -8, 3, 2), WHITE), scale=scale)


def _sprinkled(motif, step=46):
    """A motif, given as a function of x, y and a count, all over the body."""
    return "".join(motif(column * step + row % 2 * step // 2, -316 + row * step * 4 // 5, row + column)
                   for row in range(400 // step) for column in range(-4, 4))


def scarf(colour, stripe):
    bands = line("M10-250L70-262M14-232L74-244", stripe, 7)
    return (patterned("M14-300L48-304L66-218L30-210z", colour, bands, width=4)
            + line("M36-210l2 10M47-212l2 10M58-215l2 10", darker(colour), 4)
            + patterned("M-52-330Q0-312 52-330Q66-312 54-296Q0-270-54-296Q-66-312-52-330z", colour,
                        line("M-50-310Q0-288 50-310", stripe, 5), width=4))


def _kimono(colour, pattern, collar=WHITE, hem=-44):
    robe = f"M-24-326Q-56-320-60-290L-58-220Q-70-140-62 {hem}Q0 {hem + 14} 62 {hem}Q70-140 58-220L60-290Q56-320 24-326z"
    return [cloth(robe, colour, pattern, line(f"M-26-210L-34 {hem + 10}", width=3)),
            fill("M-22-326H22L0-292z", SKIN_SHADE), shape("M-32-324L-20-328L8-292L-2-280z", collar, 3),
            shape("M32-324L20-328L-30-258L-14-256z", collar, 3)]


def _obi(colour, cord):
    return patterned("M-60-258Q0-250 60-258V-210Q0-202-60-210z", colour, line("M-60-234Q0-226 60-234", cord, 6),
                     width=4)


def fish(colour):
    return (shape("M22 0L44-16Q39 0 44 16z", colour, 3) + shape("M-36 0Q-4-32 28 0Q-4 32-36 0z", colour, 3)
            + fill(oval(-20, -3, 2.6), INK) + line("M-10-9Q-5 0-10 9", width=2.4))


def dango():
    balls = (circle(0, -34 - 25 * i, 15, colour, stroke_width=3.5) for i, colour in enumerate(("#b5dc8c", MILK, PINK)))
    return tube("M0 14V-104", STRAW, 3) + "".join(balls)


def letter():
    return (rect(-38, -26, 76, 52, MILK, 5, stroke_width=3.5) + line("M-36-23L0 4L36-23", width=2.6)
            + circle(0, 4, 12, CORAL, stroke_width=2) + paw(0, 5, 0.42))


def book(colour):
    return (rect(-34, -42, 72, 88, MILK, 5) + rect(-38, -46, 70, 88, colour, 5) + line("M-27-44V40", width=2.5)
            + paw(3, -8, 0.8, STRAW) + line("M-12 18H18", STRAW, 4))


def _hoodie():
    orange = "#ff9240"
    pocket = shape("M-30-232H30L48-196V-180Q0-172-48-180V-196z", lighter(orange, 0.3), 3.5)
    hood = shape("M-62-326Q-74-296-30-290Q-8-290 0-302Q8-290 30-290Q74-296 62-326z", CREAM, 4)
    return Outfit([_legs(SCARLET), _trousers("#5e9fb5", -108),
                   cloth(_bodice(-162, 76), orange, line("M-80-172Q0-156 80-172", width=3)), pocket,
                   at(-2, -203, fish(CREAM), scale=0.6), mirrored(line("M-14-294L-17-258", CREAM, 5))],
                  Sleeve(orange, CREAM, width=38), ("down", "wave"), over=hood)


def _cook():
    toque = ("M-52-132L-56-164C-96-176-80-226-40-214C-30-246 30-246 40-214C80-226 96-176 56-164L52-132Q0-144-52-132z")
    ladle = tube("M150-306L176-388", "#c9cfd8", 5) + shape("M160-396A22 22 0 1 1 202-384z", "#c9cfd8", 4)
    kerchief = shape("M-40-324Q0-306 40-324L36-306Q0-288-36-306z", SCARLET) + bow(0, -296, SCARLET, 0.7)
    return Outfit([_legs(WOOD), _trousers("#8a6a52"), cloth(_bodice(-176, 68), WHITE),
                   mirrored(_buttons(GOLD, -268, -244, x=20)),
                   cloth("M-60-218Q0-208 60-218L68-112Q0-96-68-112z", "#ffc861", paw(0, -154, 1.2)), kerchief],
                  Sleeve(WHITE, SCARLET), ("hip", "wave"), held=ladle,
                  hat=shape(toque, WHITE, 4.5) + line("M-54-156Q0-168 54-156M-22-170V-192M22-170V-192", "#cfc8bb", 3.5))


def _white_dress():
    hem = line("M-120-116Q0-74 120-116", ICE, 7) + line("M-34-214L-54-120M34-214L54-120M0-210V-112", "#dfe3ef", 3)
    return Outfit([_legs("#7fbde6", WHITE, -170), _frill(-98, 116, "#dff1fc"), cloth(_bell_skirt(-98, 116), WHITE, hem),
                   cloth(_bodice(-236, 52), WHITE), shape("M-53-250Q0-238 53-250V-232Q0-220-53-232z", ICE),
                   _collar(rounded=True), bow(0, -298, ICE, 0.75)],
                  Sleeve(WHITE, ICE, 0.42, 42), ("clasp", "clasp"), hat=bow(108, -84, ICE, 1.25, rotate=28))


def _yukata():
    def glory(x, y, n):
        return flat(circle(x + 13, y + 11, 6, "#8fcb8a"), circle(x, y, 13, ("#6f8fe0", "#c58ae0", "#f29ac0")[n % 3]),
                    star(x, y, 9, WHITE, inner=0.3))

    pattern = _sprinkled(glory, 54)
    fan = at(140, -250, tube("M0 6V-40", STRAW, 4), circle(0, -62, 34, MILK),
             at(0, -62, fish(CORAL), scale=0.55, rotate=30), rotate=12)
    return Outfit([_sandals(CORAL), _kimono("#e6f4fd", pattern), _obi("#ffd970", CORAL)],
                  Sleeve("#e6f4fd", hanging=pattern), ("chest", "offer"), held=fan,
                  hat=blossom(112, -70, 28, "#7f9be8", WHITE) + blossom(128, -36, 17, "#e0a0e8", WHITE))


def _jacket():
    front = [fill("M-18-326H18L22-160H-22z", "#e8e4ee"),
             mirrored(line("M-18-300L-22-160M-56-206l18 12", width=3.5), _buttons(GOLD, -250, -222, -194, x=-31))]
    return Outfit([_legs("#7a5a44"), _trousers("#66708f"), cloth(_bodice(-168, 72), CHARCOAL, front)],
                  Sleeve(CHARCOAL, "#66627a"), ("down", "hip"), over=scarf("#ffd24a", "#e8a52c"))


def _sweater():
    grey = "#b9bcc8"
    knit = [line("M-80-252" + "l10-10 10 10" * 8, MILK, 5), line("M-80-196" + "l10-10 10 10" * 8, MILK, 5),
            line("M-84-160Q0-144 84-160", width=3), [heart(x, -229, 8, "#ffd24a", stroke="none") for x in (-34, 0, 34)]]
    return Outfit([_legs("#ffd24a"), _trousers(CHARCOAL), cloth(_bodice(-146, 80), grey, knit)],
                  Sleeve(grey, lighter(grey), 1.12, 42), ("down", "chest"),
                  over=patterned("M-42-330H42L44-302Q0-286-44-302z", lighter(grey),
                                 [line(f"M{x}-330V-290", grey, 3) for x in range(-30, 31, 15)], width=4))


def _happi():
    red = "#ec6240"
    checks = [fill(f"M{x * 18}{-166 + x % 2 * 16}h18v16h-18z", MILK) for x in range(-5, 5)]
    lapels = mirrored(shape("M-36-324L-20-328L-6-224L-8-132H-26L-24-224z", NAVY, 3.5))
    band = (shape("M-142-78Q0-140 142-78L146-60Q0-120-146-60z", MILK, 3.5)
            + line("M-136-71Q0-130 136-71", SCARLET, 6, stroke_dasharray="1 18"))
    return Outfit([_legs(NAVY, MILK, -58), _trousers(NAVY, -104),
                   cloth(_bodice(-140, 80), red, checks, fill("M-20-326H20L8-120H-8z", MILK)), lapels,
                   shape("M-67-226Q0-214 67-226L70-204Q0-192-70-204z", "#ffd24a"), bow(26, -208, "#ffd24a", 0.6)],
                  Sleeve(red, MILK, 0.42, 42), ("hip", "hip"), over=mirrored(tube("M-40-318Q-40-284-58-262", MILK, 5)),
                  hat=band + bow(140, -74, MILK, 0.95, rotate=50))


def _dango_seller():
    arrows = _sprinkled(lambda x, y, n: fill(f"M{x - 9} {y}l9 8 9-8v17l-9 8-9-8z", MILK), 38)
    plum = "#b8628a"
    return Outfit([_sandals(SCARLET), _kimono(plum, arrows), _obi("#ffd24a", LEAF),
                   cloth("M-50-212H50L56-110Q54-88 30-88H-30Q-54-88-56-110z", WHITE,
                         at(-14, -116, dango(), scale=0.55, rotate=28))],
                  Sleeve(plum, hanging=arrows), ("hip", "offer"), held=at(144, -252, dango(), rotate=10),
                  hat=blossom(122, -72, 24, CORAL))


def _vest():
    green = "#5fa877"
    argyle = [fill(f"M{x}-246l16 24-16 24-16-24z", lighter(green, 0.4)) for x in (-48, -16, 16, 48)]
    return Outfit([_legs(WOOD, "#66708f", -84), _trousers("#b08d62", -108),
                   cloth(_bodice(-174, 68), green, argyle, shape("M-30-328L0-262L30-328z", WHITE)),
                   shape("M0-310L8-296L5-272L0-264L-5-272L-8-296z", "#d9962e", 3), _collar()],
                  Sleeve(WHITE), ("chest", "down"), held=at(-24, -244, book("#b5524a"), rotate=-10))


def _lab_coat():
    front = [shape("M-20-326H20L24-80H-24z", "#8ccfc4"), fill("M-23-184H23V-80H-23z", "#66708f"),
             line("M0-138V-80", width=4),
             mirrored(shape("M-20-326L-44-306L-34-292L-40-282L-21-244z", WHITE, 3),
                      rect(-68, -176, 30, 30, WHITE, 4, stroke_width=3))]
    flask = at(146, -286,
               patterned("M-8-38H8V-14L26 18Q28 28 18 28H-18Q-28 28-26 18L-8-14z", "#eef9ff",
                         fill("M-30 2H30V30H-30z", PINK)),
               circle(4, -52, 6, PINK, stroke_width=2.5), circle(-6, -70, 4, PINK, stroke_width=2.5))
    return Outfit([_legs(WOOD), _trousers("#66708f"), cloth(_bodice(-96, 86), WHITE, front),
                   bow(0, -304, "#d9962e", 0.55, False)],
                  Sleeve(WHITE, length=1.06, width=42), ("down", "offer"), held=flask)


def _tuxedo():
    front = [shape("M-30-328L0-216L30-328z", WHITE),
             mirrored(shape("M-28-326L-48-300L-36-290L-42-280L0-216z", "#625e70", 3)), _buttons(INK, -276, -256),
             _buttons(GOLD, -204, -184), fill("M36-252l8-12 5 7 6-6 2 11z", WHITE)]
    return Outfit([mirrored(shape("M-68-190L-78-98Q-50-106-36-150z", CHARCOAL, 4)), _legs(CHARCOAL),
                   _trousers("#8b8a99"), cloth(_bodice(-172, 68), CHARCOAL, front), bow(0, -303, SCARLET, 0.8, False)],
                  Sleeve(CHARCOAL, WHITE), ("chest", "down"))


def _postman():
    cap = (shape("M-68-122C-104-170-50-192 0-192C50-192 104-170 68-122z", NAVY, 4.5)
           + shape("M-72-136Q0-152 72-136L68-116H-68z", SCARLET)
           + shape("M-70-118Q0-134 70-118Q50-90 0-90Q-50-90-70-118z", CHARCOAL, 4) + paw(0, -164, 0.7, GOLD))
    bag = at(-62, -176, rect(-38, -28, 76, 60, "#c9784a", 12),
             shape("M-38-20Q-38-30-26-30H26Q38-30 38-20V0Q0 16-38 0z", SCARLET), circle(0, 6, 6, GOLD, stroke_width=3),
             rotate=8)
    return Outfit([_legs(WOOD), _trousers(NAVY, -108), cloth(_bodice(-170, 70), NAVY, line("M0-310V-160", width=3)),
                   _buttons(GOLD, -280, -222, -194, x=9), _collar(), tube("M40-314L-52-200", "#c9784a", 9), bag],
                  Sleeve(NAVY, GOLD), ("down", "offer"), held=at(152, -282, letter(), rotate=14), hat=cap)


def _beret(colour, *trim):
    return at(14, -140, tube("M0-44l5-12", colour, 5),
              patterned("M-76 10C-112-20-60-48 0-48C60-48 112-20 76 10Q0-6-76 10z", colour, trim, width=4.5), rotate=8)


def _chocolate_dress():
    cocoa = "#85583f"
    return Outfit([_legs(cocoa, MILK, -170), _frill(-104, 120, CREAM), cloth(_bell_skirt(-104, 120), cocoa),
                   _frill(-160, 98, PINK, 8), cloth(_bell_skirt(-160, 98), "#a0704f"),
                   cloth(_bodice(-232, 52), cocoa, shape("M-26-326L-16-220H16L26-326z", CREAM, 3)),
                   _buttons(PINK, -266, -246), _collar(CREAM, True), bow(0, -298, "#f58fa5", 0.75)],
                  Sleeve(cocoa, CREAM, 0.42, 44), ("hip", "wave"),
                  hat=_beret(cocoa) + bow(66, -136, "#f58fa5", 0.75, False, 20))


def _strawberry_coat():
    berry = "#f2647a"
    seeds = _sprinkled(lambda x, y, n: fill(oval(x, y, 2.6, 4.4), CREAM), 36)
    cape = [_frill(-262, 88, WHITE, 8), cloth("M-26-328Q-76-318-88-262Q0-226 88-262Q76-318 26-328z", berry),
            shape("M-44-324L-50-298L-28-304L-20-282L0-300L20-282L28-304L50-298L44-324z", LEAF),
            blossom(0, -296, 14, WHITE)]
    return Outfit([_legs(MILK, "#85583f", -170), _frill(-112, 104, WHITE), cloth(_bell_skirt(-112, 104), berry, seeds),
                   cloth(_bodice(-226, 56), berry)],
                  Sleeve(berry, WHITE), ("down", "down"), over=cape,
                  hat=_beret(berry, [fill(oval(x, -22 + x % 7 * 2, 2.6, 4), CREAM) for x in range(-60, 70, 24)]))


def _poncho():
    green = "#a9d27a"
    weave = [line("M-130-212Q-60-170 0-152Q60-170 130-212", CREAM, 16),
             line("M-130-212Q-60-170 0-152Q60-170 130-212", CORAL, 7, stroke_dasharray="1 17")]
    poms = [circle(x, -122 - abs(x) * 0.5, 9, CREAM, stroke_width=3) for x in range(-112, 113, 28)]
    return Outfit([_legs(WOOD, CREAM, -76), cloth(_bell_skirt(-100, 84), CREAM), poms,
                   cloth("M-26-328C-76-320-104-250-124-188Q-60-144 0-128Q60-144 124-188C104-250 76-320 26-328z", green,
                         weave)],
                  Sleeve(green, CREAM, width=40), ("chest", "chest"),
                  over=shape("M-52-328Q0-312 52-328Q62-302 40-296Q0-282-40-296Q-62-302-52-328z", CREAM, 4),
                  hat=at(92, -72, shape("M0 0Q-6-34 26-40Q34-8 0 0z", LEAF, 3),
                         shape("M0 0Q-30 2-34-24Q-6-28 0 0z", green, 3)))


def _pyjamas():
    blue = "#b4d4f5"
    clouds = _sprinkled(lambda x, y, n: fill(oval(x, y, 15, 6) + oval(x - 2, y - 5, 8, 7), WHITE), 50)
    pillow = at(0, -212, shape("M-62-40Q0-30 62-40Q52 0 62 40Q0 30-62 40Q-52 0-62-40z", "#fff0b8", 4),
                star(0, 0, 16, GOLD, stroke="none"), rotate=-8)
    cap = (patterned("M-66-134C-60-210 40-236 104-180L96-166Q76-180 58-176Q68-156 66-134z", blue,
                     [star(x, y, 9, WHITE, stroke="none") for x, y in ((-24, -176), (22, -190))], width=4.5)
           + circle(106, -170, 15, WHITE)
           + shape("M-70-142Q0-166 70-142Q78-130 68-122Q0-142-68-122Q-78-130-70-142z", WHITE, 4))
    return Outfit([_legs(PINK), _trousers(blue, -40, clouds), cloth(_bodice(-158, 76), blue, clouds),
                   _collar(rounded=True), _buttons(WHITE, -282, -262)],
                  Sleeve(blue, WHITE, width=40), ("clasp", "clasp"), held=pillow, hat=cap)


def _apron_dress():
    violet = "#9a80d0"
    return Outfit([_legs("#b5524a", WHITE, -170), _frill(-100, 114, WHITE), cloth(_bell_skirt(-100, 114), violet),
                   cloth(_bodice(-232, 52), violet), _frill(-140, 72, WHITE, 7),
                   shape("M-38-232Q-62-190-70-140Q0-102 70-140Q62-190 38-232z", WHITE, 4), paw(0, -166, 1, "#cdbdeb"),
                   shape("M-30-288H30L34-236H-34z", WHITE), shape("M-53-244Q0-234 53-244V-228Q0-218-53-228z", WHITE),
                   _collar(rounded=True), bow(0, -302, SCARLET, 0.95), _bell(0, -292)],
                  Sleeve(violet, WHITE), ("chest", "offer"),
                  hat=bow(-108, -80, SCARLET, 0.85, rotate=-30) + _bell(-106, -76, 0.7))


def _hakama():
    night = "#5d68b0"
    stars = _sprinkled(lambda x, y, n: star(x, y, 6 + n % 2 * 4, GOLD if n % 2 else WHITE, stroke="none"), 42)
    pleats = mirrored(line("M-16-230L-22-30M-38-230L-58-34", darker(SCARLET, 0.3), 3))
    return Outfit([_sandals(SCARLET), _kimono(night, stars, hem=-120),
                   cloth("M-56-250H56L92-44Q0-22-92-44z", SCARLET, pleats), bow(0, -238, SCARLET, 1.1),
                   _bell(0, -236, 0.85)],
                  Sleeve(night, WHITE, hanging=stars), ("offer", "wave"),
                  hat=star(-108, -80, 26, stroke_width=3.5) + star(-126, -42, 14, WHITE, stroke_width=3))


OUTFITS = {11: _hoodie, 12: _cook, 21: _white_dress, 22: _yukata, 31: _jacket, 32: _sweater, 41: _happi,
           42: _dango_seller, 51: _vest, 52: _lab_coat, 61: _tuxedo, 62: _postman, 71: _chocolate_dress,
           72: _strawberry_coat, 81: _poncho, 82: _pyjamas, 91: _apron_dress, 92: _hakama}
