"""The heads of the standing figures: hair, cat's ears and faces, drawn about the middle of the head."""

from dataclasses import dataclass

from art.cats import COATS, SOOT, fill, oval, patterned, shape
from draw import INK, MILK, PINK, WHITE, at, clipped, darker, flat, gradient, lighter, line, mirrored, mix, path

SKIN = "#ffe9d6"
SKIN_SHADE = "#f8cdb4"
LASH = "#43291c"
EXPRESSIONS = CALM, SMILE, CROSS, SAD, SURPRISED, BASHFUL, SLEEPY = range(7)

FACE = ("M-122-20C-122-150 122-150 122-20C127 30 120 62 90 84C64 102 26 107 0 107C-26 107-64 102-90 84"
        "C-120 62-127 30-122-20z")


@dataclass(frozen=True)
class Hair:
    colour: str
    fringe: str  # points from left to right: the tip of a lock, a parting, a tip and so on
    back: str  # the left half of what hangs behind the face
    tuft: str = ""  # what sticks out of the crown
    ears: str = ""


_SHAGGY = ("M0-140H-90C-150-110-156-50-172-22Q-158-18-150-22Q-152 12-168 38Q-150 42-140 34Q-140 62-146 80"
           "Q-124 80-112 70Q-100 96-70 98H0")
_SPIKY = ("M0-140H-90Q-136-108-174-84Q-164-68-152-62Q-160-30-182-8Q-164 0-150-4Q-152 26-170 52Q-148 54-136 44"
          "Q-134 76-136 98Q-112 92-102 80Q-84 104-60 110L0 90")
_BOWL = "M0-140H-80C-150-110-164-30-152 26C-146 60-128 84-96 90H0"
_LONG = ("M0-140H-80C-160-110-162-10-160 60C-158 130-178 190-164 236Q-154 262-132 268Q-134 254-130 242Q-116 268-88 270"
         "L0 200")
_BOB = "M0-140H-80C-150-110-160-40-166 10C-172 40-184 56-176 84C-168 118-130 130-104 120Q-80 130-56 116L0 90"
_CLOUD = ("M0-140H-80C-140-116-160-70-158-30C-184-10-186 28-168 46C-196 70-192 112-166 124C-180 160-150 190-120 178"
          "C-104 198-66 192-60 166L0 100")

HAIR = {
    1: Hair("#f9b257", "-122,52 -108,-26 -84,-4 -62,-66 -30,-10 -10,-74 24,-14 46,-70 82,-6 106,-30 122,52", _SHAGGY,
            "M-8-146C-16-184 14-210 48-198C24-192 14-174 18-146z"),
    2: Hair("#fdfbf7", "-112,128 -104,-34 -78,-12 -60,-56 -30,-14 -12,-60 12,-14 38,-58 72,-12 104,-34 112,128", _LONG),
    3: Hair("#524d61", "-118,70 -106,-34 -88,0 -66,-58 -44,-6 -26,-62 -4,22 34,-76 70,-8 102,-44 118,70", _SPIKY,
            "M-30-144Q-26-176-4-190Q-6-170 2-160Q16-178 40-178Q26-164 28-144z"),
    4: Hair("#fff8ec", "-116,96 -108,-24 -88,-10 -52,-62 -44,-22 8,-96 50,-26 58,-62 90,-10 108,-24 116,96", _BOWL),
    5: Hair("#c3c9d6", "-124,50 -110,-24 -84,-16 -64,-50 -40,-22 -14,-56 8,-24 40,-84 84,-20 108,-30 124,50", _BOWL,
            "M2-148Q-6-176-34-180Q-20-166-18-148zM4-148Q14-170 36-170Q24-160 22-146z"),
    6: Hair("#4d4856", "-124,44 -112,-22 -96,-16 -76,-48 -62,-18 -30,-62 -22,-22 46,-96 92,-26 110,-30 124,44",
            "M0-140H-80C-146-110-158-40-148 14Q-146 40-152 56Q-136 60-126 54Q-116 80-90 84H0"),
    7: Hair("#f7e2bc", "-110,104 -106,-28 -86,-8 -72,-52 -44,-14 -14,-70 2,-18 30,-64 66,-12 104,-40 110,104", _BOWL,
            ears="#77513c"),
    8: Hair("#c0966a", "-114,84 -106,-22 -80,0 -58,-52 -28,-4 -6,-56 22,-2 50,-52 78,0 106,-22 114,84", _CLOUD,
            "M-6-148C-20-176-6-202 22-198C40-194 38-172 22-172C28-184 8-188 6-172Q6-160 14-148z"),
    1000: Hair("#d9cdea", "-104,100 -106,-30 -82,-8 -58,-62 -26,-12 0,-76 26,-12 58,-62 82,-8 106,-30 104,100", _BOB,
               "M-14-146Q-18-170-2-180Q-2-168 4-162Q14-174 30-170Q18-160 18-146z"),
}


def _cap(hair):
    """The outline of the front hair."""
    points = [tuple(map(int, point.split(","))) for point in hair.fringe.split()]
    x, y = points[-1]
    outline = (f"M{x} {y}C156 {y - 36} 156-30 140-74C118-134 56-152 0-152C-56-152-118-134-140-74"
               f"C-156-30-156 {y - 36} {-x} {y}")
    for i, (start, end) in enumerate(zip(points, points[1:])):
        tip, parting = (end, start) if i % 2 else (start, end)
        bulge_x, bulge_y = 0.95 * parting[0] + 0.05 * tip[0], (parting[1] + 2 * tip[1]) / 3
        outline += f"Q{bulge_x:.0f} {bulge_y:.0f} {end[0]} {end[1]}"
    return outline + "z"


def _markings(cat_id):
    coat = COATS[cat_id]
    if coat.pattern == "tabby":
        stripes = fill("M-11-156Q-10-112 0-92Q10-112 11-156z", coat.mark)
        sides = ("M-52-150Q-50-116-36-98Q-30-122-30-156zM-160-56Q-134-60-114-48Q-134-38-160-38zM-160-22Q-138-24-122-12"
                 "Q-140-4-160-4z")
        return stripes + mirrored(fill(sides, coat.mark))
    if coat.pattern == "calico":
        return (fill("M-170-160H-6C-14-110-50-96-66-66C-84-36-120-20-170-24z", coat.mark)
                + fill("M170-160H44C40-120 70-100 84-70C98-40 130-30 170-34z", SOOT))
    if coat.pattern == "tuxedo":
        return fill("M40-128C-4-118-36-80-34-20H0Q40-60 46-96z", MILK)
    if coat.pattern == "points":
        return fill("M-170-10H170V110H-170z", gradient("#a87a5800", "#8a5f45"))
    return fill("M-170-20H170V130H-170z", gradient("#ffffff00", mix(HAIR[cat_id].colour, coat.iris, 0.22)))


def _ear(cat_id, colour):
    if COATS[cat_id].folded:
        return (shape("M-134-70C-144-104-142-144-124-168C-96-172-66-160-44-138z", colour, 4.5)
                + fill("M-126-92Q-130-112-126-130L-84-128z", PINK)
                + shape("M-76-162Q-104-180-130-170Q-162-150-172-104Q-112-112-76-162z", darker(colour, 0.22), 4.5))
    inner = "M-124-100C-132-130-130-164-122-186C-100-176-80-158-68-136z"
    fluff = "M-124-96L-126-126L-114-118L-112-146L-100-130L-88-146L-86-128L-70-132z"
    return (shape("M-138-70C-152-116-148-176-136-206Q-132-214-122-210C-90-196-56-168-38-136z", colour, 4.5)
            + fill(inner, PINK) + fill(fluff, MILK))


def _gathered(cat_id):
    """Ponytail and ringlets."""
    if cat_id == 4:
        tail = ("M110-100C150-170 226-140 224-60C222-10 200 30 216 84Q196 80 186 66Q186 100 166 124"
                "C150 80 136 40 140-30z")
        return patterned(tail, COATS[4].mark, fill("M130 30Q180 50 230 0V130H130z", SOOT),
                         line("M176-104Q198-60 180 0", darker(COATS[4].mark), 3), width=4.5)
    if cat_id == 7:
        curls = [(-150, 178, 21, "#77513c"), (-152, 142, 31, "#96704f"), (-156, 96, 38, "#c29d74"),
                 (-158, 44, 40, "#e6c9a2")]
        return mirrored(at(x, y, shape(oval(0, 0, r, r * 0.85), colour, 4.5),
                           line(f"M{-r * 0.6} 0Q0 {r * 0.45} {r * 0.6} {-r * 0.1}", lighter(colour), 4), rotate=-14)
                        for x, y, r, colour in curls)
    return ""


def back_hair(cat_id):
    hair = HAIR[cat_id]
    colour = mix(hair.colour, "#8d86b8" if cat_id in (2, 5, 1000) else INK, 0.17)
    return (mirrored(line(hair.back, width=9)) + mirrored(fill(hair.back + "h1V-140z", colour))
            + mirrored(line("M-142 50Q-140 130-146 200", darker(colour, 0.15), 3) if cat_id == 2 else "")
            + _gathered(cat_id))


def skull(cat_id):
    """The bare face, with the shadow of the fringe."""
    return patterned(FACE, SKIN, at(0, 11, fill(_cap(HAIR[cat_id]), SKIN_SHADE)), width=4.5)


def front_hair(cat_id):
    hair, coat = HAIR[cat_id], COATS[cat_id]
    left, right = (coat.mark, SOOT) if coat.pattern == "calico" else (hair.ears or hair.colour,) * 2
    ears = _ear(cat_id, left) + at(0, 0, _ear(cat_id, right), flip=True)
    gloss = "#d5e4f7" if cat_id == 2 else WHITE
    shine = line("M-112-76Q-70-108 0-110Q70-108 112-76", gloss, 11, stroke_dasharray="2 17 34 17 2 98",
                 opacity=0.25 if coat.fur == SOOT else 0.9 if cat_id == 2 else 0.55)
    front = (shape(hair.tuft, hair.colour, 4.5) if hair.tuft else "") + patterned(
        _cap(hair), hair.colour, _markings(cat_id), shine, width=4.5)
    return ears + front


# How far down the upper lid comes, at the outer and the inner corner of the eye.
_LIDS = {"round": (-10, -14), "keen": (-17, -9), "cool": (-12, -3), "sleepy": (2, -5)}


def _open_eye(coat, expression):
    """The left eye, and its glints, which are not mirrored for the right one."""
    outer, inner = {CROSS: (-15, 1), SAD: (-2, -15), SURPRISED: (-14, -17),
                    SLEEPY: (7, 5)}.get(expression, _LIDS[coat.eyes])
    arch = {SLEEPY: 4, CROSS: 14, SURPRISED: 26}.get(expression, 22 if coat.eyes in ("round", "keen") else 13)
    top = min(outer, inner) - arch
    lid = f"M-28 {outer + 4}C-20 {top + 2} 14 {top} 24 {inner + 4}"
    opening = lid + "C28 22 16 31 0 31C-18 31-30 22-28 0z"
    size = 0.8 if expression == SURPRISED else 1
    iris = at(1, 3, path(oval(0, 0, 21, 27), gradient(darker(coat.iris, 0.75), coat.iris, lighter(coat.iris, 0.3)),
                         stroke=darker(coat.iris, 0.7), stroke_width=2.5),
              fill(oval(0, -2, 9, 14), LASH, 0.85), fill(oval(0, 18, 11, 5), lighter(coat.iris, 0.6), 0.85), scale=size)
    eye = fill(opening, WHITE) + clipped(path(opening), iris) + line(lid, LASH, 6.5)
    if coat.lashes or coat.folded:
        eye += line(f"M-27 {outer + 3}l-8-3M-23 {outer - 3}l-7-7", LASH, 4)
    y = top * 0.62 + (12 if top > -22 else 9)
    glints = fill(oval(-8, y, 7, 7.5), WHITE) + fill(oval(10, 14, 3.4), WHITE)
    if expression == SAD:
        eye += path("M-26 22Q-36 36-26 38Q-16 36-26 22z", "#bfe6fa", stroke="#6fb7e0", stroke_width=2)
    return eye, glints


def _eyes(coat, expression, blinking):
    if expression == SMILE or blinking:
        curve, corner = ("M-25 12Q-2-22 22 12", 9) if expression == SMILE else ("M-26 9Q-2 28 22 9", 10)
        eye, glints = line(curve, LASH, 6.5) + (line(f"M-24 {corner}l-9-3", LASH, 4) if coat.lashes else ""), ""
    else:
        eye, glints = _open_eye(coat, expression)
    return at(-57, 28, eye, glints) + at(57, 28, at(0, 0, eye, flip=True), glints)


_BROWS = {CROSS: "M-76-26L-38-10", SAD: "M-78-14Q-54-16-40-30", BASHFUL: "M-76-18Q-56-20-42-28",
          SURPRISED: "M-76-28Q-58-42-40-34", SLEEPY: "M-76-10Q-58-18-42-16"}


def _open_mouth(outline, fang):
    tooth = fill("M5 62h10l-4 13z", WHITE) if fang else ""
    return patterned(outline, "#c9505a", fill(oval(0, 92, 14, 12), "#ff9fa6"), tooth, width=3.2)


def _mouth(cat_id, expression):
    fang = cat_id in (1, 3, 4)
    if expression == SMILE and cat_id != 3:
        return _open_mouth("M-17 66Q0 70 17 66Q16 92 0 92Q-16 92-17 66z" if fang
                           else "M-13 68Q0 71 13 68Q12 88 0 88Q-12 88-13 68z",
                           fang)
    if expression in (SURPRISED, SLEEPY):
        return _open_mouth(oval(0, 79, 10, 12) if expression == SURPRISED else oval(0, 78, 6, 7), False)
    resting = {2: "M-9 73Q0 81 9 73", 3: "M-8 77Q0 75 8 76", 4: "M-12 73Q2 84 14 70", 5: "M-8 75Q0 79 8 75",
               6: "M-11 73Q0 82 11 73"}.get(cat_id, "M-15 72Q-8 82 0 72Q8 82 15 72")
    moods = {SMILE: "M-11 73Q0 84 11 73", CROSS: "M-11 81L0 72L11 81", SAD: "M-10 81Q0 72 10 81",
             BASHFUL: "M-14 76Q-9 71-5 76Q0 81 5 76Q9 71 14 76"}
    return line(moods.get(expression, resting), LASH, 3.6)


def _glasses():
    lens = path(oval(-57, 30, 41, 39), "#ffffff22", stroke="#7a5a3a", stroke_width=4)
    return mirrored(lens, line("M-98 22L-118 14", "#7a5a3a", 4)) + line("M-16 24Q0 15 16 24", "#7a5a3a", 4)


def _cheeks(colour, reach):
    return mirrored(fill(oval(-82, 66, reach, reach * 0.62),
                         gradient(colour, colour + "99", colour + "00", kind="radial")))


def face(cat_id, expression=CALM, blinking=False):
    """Eyes, brows, cheeks and mouth, to be drawn over the hair."""
    coat = COATS[cat_id]
    brow = "#2b2229" if coat.fur == SOOT else darker(HAIR[cat_id].colour, 0.6)
    brows = mirrored(line(_BROWS.get(expression, "M-76-20Q-58-30-40-24"), brow, 4, opacity=0.8))
    cheeks = _cheeks("#ff9c9c", 36 if expression == BASHFUL else 27)
    if expression == BASHFUL:
        cheeks += blush_lines()
    return [cheeks, _eyes(coat, expression, blinking), brows, fill(oval(0, 57, 3, 2.2), "#e39a86"),
            _mouth(cat_id, expression), _glasses() if cat_id == 5 else ""]


def blush_lines():
    return "".join(line(f"M{x + step} 61l-5 11", "#ea6a72", 2.8) for x in (-80, 84) for step in (-11, 0, 11))


def shy_mark():
    return flat(_cheeks("#ff7f8c", 36), opacity=0.6) + blush_lines()


def sweat_mark():
    return (shape("M0-30C8-12 19 0 19 12C19 36-19 36-19 12C-19 0-8-12 0-30z", "#a9e0f8", 3.5)
            + line("M-9 10Q-10 19-3 21", WHITE, 4))
