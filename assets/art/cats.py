"""The cats: one jointed drawing in nine coats.

`cat` draws a whole posed cat and `portrait` a head, for any illustration. Each piece is drawn about its own joint,
with y down; the joints and the boxes come from the rig that the game animates.
"""

import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from draw import INK, MILK, PINK, at, clipped, darker, flat, group, line, mirrored, path, paw, picture, tag

SOOT = "#57515f"
# Pixels to the point in the pictures of the parts, which some screens enlarge.
DENSITY = 2


@dataclass(frozen=True)
class Coat:
    fur: str
    iris: str
    theme: str  # the pastel behind the cat in its icons
    pattern: str = "plain"
    mark: str = ""  # stripes, patches or points
    bib: str = ""
    paws: str = ""
    eyes: str = "round"
    lashes: bool = False
    folded: bool = False
    fluffy: bool = False
    tail: str = "long"
    dark_face: bool = False
    bell: bool = False


COATS = {
    1: Coat("#f9b662", "#b9702c", "#ffe2a0", "tabby", "#dc8638", "#fff3d9", "#fff3d9"),
    2: Coat(MILK, "#58aee8", "#c6e6f7", lashes=True, tail="plume"),
    3: Coat(SOOT, "#ffd23e", "#cfd0f0", eyes="cool", dark_face=True),
    4: Coat(MILK, "#d9962e", "#ffc9b5", "calico", "#f2a04a", eyes="keen", lashes=True, tail="bob"),
    5: Coat("#c3c9d3", "#6aa6a8", "#c4ebdd", "tabby", "#7b8497", "#f7f7f4", "#f7f7f4"),
    6: Coat(SOOT, "#b4d25a", "#f3c9d3", "tuxedo", bib=MILK, paws=MILK),
    7: Coat("#f8e8cc", "#5cc0e8", "#f0cdf0", "points", "#77513c", paws="#77513c", eyes="keen", lashes=True),
    8: Coat("#c09a6b", "#74bd5c", "#d9edb0", "tabby", "#84603c", "#f3e4c6", "#f3e4c6", eyes="sleepy", folded=True),
    1000: Coat("#ddd3e8", "#9a7bd0", "#ffe0e0", bib=MILK, paws=MILK, lashes=True, fluffy=True, tail="plume",
               bell=True),
}

# The rig's face cells, by what they show.
FACES = {"calm": "face_1", "asleep": "face_2", "happy": "face_3", "amazed": "face_4", "yawn": "face_6"}


def fill(d, colour, opacity=None):
    return path(d, colour, stroke="none", opacity=opacity)


def shape(d, colour, width=3.5):
    return path(d, colour, stroke_width=width)


def oval(x, y, rx, ry=None):
    """The path of an ellipse."""
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def patterned(d, colour, *pattern, width=3.5):
    """An outlined shape with a pattern inside it."""
    return fill(d, colour) + clipped(path(d), pattern) + line(d, width=width)


def _furred(name, outlines, coat, markings):
    """Joins overlapping outlines into one silhouette of fur."""
    return (group(outlines, stroke_width=7.5) + flat(outlines, fill=coat.fur)
            + tag("mask", flat(outlines, fill="#fff"), id=name) + group(markings, mask=f"url(#{name})"))


SKULL = "M-52-71C-38-96 38-96 52-71C60-58 68-42 67-28C66-2 36 8 0 8C-36 8-66-2-67-28C-68-42-60-58-52-71z"
EAR = "M-58-56C-64-78-63-102-56-115Q-53-120-47-117C-34-111-22-99-14-86z"
FOLDED_EAR = "M-58-58C-64-72-62-88-53-96C-42-100-28-96-18-86z"
BODY = "M-25-80C-38-62-46-38-44-21C-42-6-28-2 0-2C28-2 42-6 44-21C46-38 38-62 25-80z"


def _head_markings(coat):
    if coat.pattern == "tabby":
        brow = "M-10-92Q-9-70-5-62Q-1-70 0-92zM-27-92Q-25-74-20-68Q-17-76-18-92zM8-92Q7-76 10-68Q15-74 17-92z"
        cheeks = "M-72-50Q-58-50-51-44Q-60-41-72-42zM72-53Q54-53 45-46Q56-42 72-44zM72-38Q60-39 53-34Q62-30 72-30z"
        return fill(brow + cheeks, coat.mark) + fill("M-5-36C-14-36-16-30-26-27C-42-20-38 10-5 10C28 10 32-20 16-27"
                                                     "C6-30 4-36-5-36z", coat.bib)
    if coat.pattern == "calico":
        return (fill("M-80-130H-8C-6-90-8-66-18-48C-28-28-56-26-80-36z", coat.mark)
                + fill("M80-130H6C4-96 10-72 28-62C42-54 60-52 80-56z", SOOT))
    if coat.pattern == "tuxedo":
        return fill("M-5-76C-10-56-16-38-34-29C-46-24-60-24-72-22V14H72V-22C56-24 38-24 24-29C6-38 0-56-5-76z", MILK)
    if coat.pattern == "points":
        return (mirrored(fill("M-70-56Q-44-86-10-88L-50-130H-70z", coat.mark))
                + fill(oval(-5, -29, 44, 33), "#e6c9a2") + fill(oval(-5, -25, 29, 24), "#c69e78"))
    if coat.fluffy:
        return fill("M-5-52C-14-36-30-28-84-26V14H84V-26C22-28 4-36-5-52z", coat.bib)
    return ""


def head(coat):
    outlines = path(SKULL) + mirrored(path(FOLDED_EAR if coat.folded else EAR))
    if coat.fluffy:
        outlines += mirrored(path("M-60-52Q-68-42-78-39Q-75-33-70-31Q-74-25-80-22Q-74-16-66-15Q-68-9-70-6Q-56 0-40 2z"))
        outlines += path("M-18-86Q-16-98-8-103Q-7-97-3-94Q2-101 10-101Q8-94 14-86z")
    elif coat.eyes == "cool":
        outlines += mirrored(path("M-62-42L-74-32L-66-28L-73-19L-60-14z")) + path("M-10-88Q-8-100 4-103Q0-96 8-88z")
    shade = fill("M-70-22C-50 6 40 8 70-36V14H-70z", INK, 0.07)
    if coat.folded:
        ears = mirrored(shape("M-26-92C-36-102-52-102-60-92C-66-84-69-74-67-64C-52-66-36-76-26-92z",
                              darker(coat.fur, 0.22), 3.4))
    else:
        ears = mirrored(fill("M-52-77C-55-89-54-100-51-107C-43-102-35-95-29-88Q-43-86-52-77z",
                         "#d98f98" if coat.fur == SOOT or coat.pattern == "points" else PINK))
    collar = ""
    if coat.bell:
        collar = (shape("M-33-2Q0 12 35-2L34 10Q0 26-32 10z", "#e5493a", 3) + shape(oval(-2, 21, 9), "#ffd628", 3)
                  + line("M-10 19H6M-2 24V29", width=2) + fill(oval(-5, 16, 2, 1.4), "#fff"))
    gleam = line("M-30-78Q-22-82-12-83", "#7b7587", 4) if coat.fur == SOOT else ""
    name = f"head-{coat.theme[1:]}"
    return collar + _furred(name, outlines, coat, _head_markings(coat) + shade + gleam) + ears


def _open_eye(coat, amazed):
    """The left eye; the lids are mirrored for the right one, the glints are not."""
    ball = oval(0, 0, 10.5, 12.5)
    rim = "#2b2229" if coat.fur == SOOT else "#3a2716"
    eye = (fill(ball, rim) + fill(oval(0, 0.6, 8.5, 10.3), coat.iris)
           + fill(oval(0, -1.2, *((5, 8.4) if coat.fur == SOOT and not amazed else (6.6, 8))), rim))
    lid = None if amazed else {"cool": (-9, -5), "sleepy": (-2, -4), "keen": (-10, -10)}.get(coat.eyes)
    outer = lid[0] if lid else -7
    if lid:
        edge = f"M-12 {lid[0]}Q0 {min(lid) - 3} 11 {lid[1]}"
        eye = clipped(path(f"{edge}V16H-12z"), eye) + line(edge, rim, 3)
    if coat.lashes:
        eye += line(f"M-8 {outer}l-6.5-3.5M-10 {outer + 4}l-5.5-1", rim, 2.4)
    if amazed:
        glint = fill("M-2-11Q-1-4 5-3Q-1-2-2 5Q-3-2-9-3Q-3-4-2-11z", "#fff") + fill(oval(4, 6, 2), "#fff")
    else:
        drop = {"cool": 3, "sleepy": 5.5}.get(coat.eyes, 0)
        glint = fill(oval(-3.4, -4.6 + drop, 3.7 - drop / 5), "#fff") + fill(oval(3.8, 5, 1.7), "#fff", 0.9)
    return eye, glint


def face(coat, mood):
    stroke = "#f3e6cf" if coat.dark_face else INK
    if mood in ("calm", "amazed"):
        eye, glint = _open_eye(coat, mood == "amazed")
    else:
        lids = {"asleep": "M-10 1Q0 10 10 1", "happy": "M-10 4Q0-11 10 4", "yawn": "M-9-6L8 1L-9 7"}[mood]
        eye, glint = line(lids, "#f3e6cf" if coat.fur == SOOT else INK, 3.8), ""
    size = 1.12 if mood == "amazed" else 1
    eyes = at(-28, -41, eye + glint, scale=size) + at(28, -41, at(0, 0, eye, flip=True) + glint, scale=size)
    blush = mirrored(fill(oval(-43, -22, 10, 6), "#ff8f9b", 0.85 if mood == "happy" or coat.dark_face else 0.6))
    mouth = {
        "happy": patterned("M-8-18Q-9-4 0-4Q9-4 8-18Q3-17 0-22Q-3-17-8-18z", "#c9505a", fill(oval(0, -5, 7, 6), PINK),
                           width=2.5),
        "amazed": shape(oval(0, -13, 4.5, 5.5), "#e8707c", 2.5),
        "yawn": patterned(oval(0, -14, 10, 8.5), "#c9505a", fill(oval(0, -6, 8, 6), PINK)
                          + mirrored(fill("M-8-22l3 7 3-8z", "#fff")), width=2.5),
    }.get(mood, "")
    if mood != "yawn":
        mouth += line("M-12-21Q-6-13 0-23Q6-13 12-21", stroke, 2.8)
    nose = fill("M-5-30.5H5Q4-26 0-24Q-4-26-5-30.5z", INK if coat.pattern == "points" else "#f08a94")
    whiskers = mirrored(line("M-60-30l-19-4M-60-21l-18 4", "#a59cab" if coat.dark_face else INK, 2.4))
    return at(-5, 0, blush + eyes + mouth + nose) + ("" if coat.fluffy else whiskers)


def body(coat):
    markings = ""
    if coat.pattern == "tabby":
        markings = mirrored(fill("M-50-48Q-36-48-28-42Q-38-38-50-40zM-50-33Q-38-33-30-27Q-40-23-50-25z", coat.mark))
    elif coat.pattern == "calico":
        markings = fill(oval(40, -42, 24, 22), coat.mark) + fill(oval(-44, -24, 20, 18), SOOT)
    if coat.pattern == "tuxedo":
        markings += fill("M-22-80C-28-50-20-14-3-8C14-14 22-50 16-80z", coat.bib)
    elif coat.bib:
        markings += fill(oval(-3, -34, 23, 29), coat.bib)
    if coat.fluffy:
        markings += line("M-16-40q3 7 8 8q2-1 5-4q3 3 5 4q5-1 8-8", "#cbbfd9", 2.5)
    return _furred("torso", path(BODY), coat, markings + fill(oval(0, -76, 44, 17), INK, 0.12))


def arm(coat):
    outline = "M-11 2C-12 12-12.5 20-12 27C-11 41 11 41 12 27C12.5 20 12 12 11 2"
    markings = fill(oval(0, 35, 18, 14), coat.paws) if coat.paws else ""
    if coat.pattern == "tabby":
        markings += line("M-12 11Q-5 14 1 12", coat.mark, 4)
    closed = outline + "C10-11-10-11-11 2z"
    return (fill(closed, coat.fur) + clipped(path(closed), markings) + line(outline, width=3.5)
            + line("M-4 36v-4.5M4 36v-4.5", width=2.2))


def leg(coat):
    return shape("M0-19C11-19 16-10 16 0C16 12 9 18 0 18C-9 18-16 12-16 0C-16-10-11-19 0-19z", coat.paws or coat.fur)


def beans():
    return fill("M-8 7C-8 1-3-2 0-2S8 1 8 7C8 12 3 10 0 10S-8 12-8 7z" + oval(-8, -6, 3, 3.6) + oval(0, -10, 3.2, 3.8)
                + oval(8, -6, 3, 3.6), "#f9a3ab")


def tail(coat):
    if coat.tail == "bob":
        puff = "M4-6C0-18 10-28 19-25C26-33 40-26 38-16C46-8 38 5 28 3C20 11 4 6 4-6z"
        return at(4, -6, patterned(puff, coat.mark, fill(oval(38, -24, 16), SOOT)))
    if coat.tail == "plume":
        plume = ("M-4-6C14-8 20-20 18-36C15-58 26-78 50-80Q47-74 50-69C62-62 68-50 66-38L70-35Q66-26 62-22"
                 "L63-16C50 6 20 14-4 8z")
        return patterned(plume, coat.fur, fill(oval(46, -76, 34, 24), coat.bib or coat.fur)
                         + line("M50-44Q52-28 42-16M36-36Q36-26 30-18", "#cfc4d4", 2.5))
    spine = "M0 0C26 4 42-10 39-34C37-48 38-58 48-63"
    drawing = line(spine, width=24) + line(spine, coat.mark if coat.pattern == "points" else coat.fur, 17)
    if coat.pattern == "tabby":
        drawing += line(spine, coat.mark, 17, stroke_linecap="butt", stroke_dasharray="8 11", stroke_dashoffset=-8)
    if coat.pattern == "tuxedo":
        drawing += line("M41-57Q44-61 48-63", MILK, 17)
    return drawing


def shadow():
    return fill(oval(0, 0, 70, 13), INK, 0.18)


def pieces(cat_id):
    """The drawings of one cat, by the name of their cell."""
    coat = COATS[cat_id]
    drawn = {"body": body(coat), "head": head(coat), "tail": tail(coat), "l_arm": arm(coat),
             "r_arm": at(0, 0, arm(coat), flip=True), "l_leg": leg(coat), "r_leg": leg(coat)}
    return drawn | {cell: face(coat, mood) for mood, cell in FACES.items()}


@cache
def _rig():
    return ElementTree.parse(Path(__file__).parent.parent / "Anim/cat/rig.xml").getroot()


def _numbers(text):
    return [float(word) for word in text.split()]


def cell_picture(file, name, drawing):
    """The picture for one of the rig's cells, cut to the cell's box about its joint."""
    cell = next(cell for cell in _rig().iter("cell")
                if re.fullmatch(re.sub(r"{(.*)}", r"(\1)", cell.get("name")), name))
    width, height = map(int, cell.get("size").split())
    x, y = _numbers(cell.get("pivot", f"{width / 2} {height / 2}"))
    return picture(file, width * DENSITY, height * DENSITY, drawing, view=(-x, y - height, width, height))


# A pose moves joints from the sitting rest by (right, up, clockwise degrees).
_UPRIGHT = {"body": (0, 15, 0), "tail": (0, 15, 0), "l_leg": (12, 2, 22), "r_leg": (-14, 2, -22),
            "r_arm": (0, 0, -55)}
POSES = {
    "sit": {},
    "tilt": {"head": (0, 0, 10), "tail": (0, 0, 12)},
    "beckon": {"r_arm": (6, 0, -160), "head": (0, 0, -6)},
    "banzai": {"l_arm": (-6, 0, 85), "eq_hand": (0, 0, -85), "r_arm": (6, 0, -150)},
    "doze": {"head": (-2, -6, -10), "l_arm": (0, 0, -60), "eq_hand": (0, 0, 30), "tail": (0, -4, 38)},
    "stand": _UPRIGHT,
    "wave": _UPRIGHT | {"r_arm": (6, 0, -150), "head": (0, 0, -7)},
    "walk": _UPRIGHT | {"body": (0, 16, -4), "l_leg": (4, 7, 55), "r_leg": (-10, 3, -42), "r_arm": (0, 0, -75)},
    "jump": _UPRIGHT | {"hips": (0, 22, 0), "l_leg": (4, 5, 55), "r_leg": (-6, 5, -55), "l_arm": (-6, 0, 85),
                        "eq_hand": (0, 0, -85), "r_arm": (6, 0, -150)},
}


def assemble(drawings, pose, mood="calm"):
    """Hangs drawings, given by cell name, on the posed rig. The origin is on the ground between the feet."""
    upright = "l_leg" in pose
    layers = []

    def visit(part, transform):
        name = part.get("name")
        x, y = _numbers(part.get("at", "0 0"))
        right, up, turn = pose.get(name, (0, 0, 0))
        transform += f" translate({x + right} {-y - up}) rotate({float(part.get('rotate', 0)) + turn})"
        cell = FACES[mood] if name == "face" else part.get("cell")
        if cell in drawings and not (upright and cell == "beans"):
            z = 2 if upright and name.endswith("_leg") else int(part.get("z", 0))
            layers.append((z, group(drawings[cell], transform=transform)))
        for child in part:
            visit(child, transform)

    for child in _rig().find("part"):
        visit(child, "")
    return group(drawing for _, drawing in sorted(layers, key=lambda layer: layer[0]))


def cat(cat_id, pose="sit", mood="calm", wearing=(), with_shadow=True, facing_right=False):
    """A whole cat, about 200 high and 170 wide, standing on the origin.

    `pose` is a key of POSES or a pose of your own, `mood` a key of FACES, and `wearing` a list of garments from
    `clothes.garment`.
    """
    drawings = pieces(cat_id) | {"beans": beans()}
    if with_shadow:
        drawings["shadow"] = shadow()
    for garment in wearing:
        drawings |= garment
    return at(0, 0, assemble(drawings, POSES[pose] if isinstance(pose, str) else pose, mood), flip=facing_right)


def portrait(cat_id, mood="calm"):
    """A cat's head, about 160 wide and 130 high, centred on the origin."""
    coat = COATS[cat_id]
    return at(0, 54, head(coat), face(coat, mood))


def _badge(cat_id, rim):
    """The head in a ring of radius 80."""
    return patterned(oval(0, 0, 80), COATS[cat_id].theme, at(0, 112, cat(cat_id), scale=0.88), width=rim)


def _card(cat_id, mood, pose="sit", backdrop=None):
    """The cat on a rounded card, 152 square."""
    outline = "M-50-73H50Q73-73 73-50V50Q73 73 50 73H-50Q-73 73-73 50V-50Q-73-73-50-73z"
    prints = [at(x, y, paw(0, 0, 0.55), rotate=x, opacity=0.7) for x, y in ((-56, 50), (58, -6), (0, -58))]
    return patterned(outline, backdrop or COATS[cat_id].theme, prints, at(0, 94, cat(cat_id, pose, mood), scale=0.78),
                     width=4)


def _icons(cat_id):
    card, ring = (-76, -76, 152, 152), (-86, -86, 172, 172)
    stem = f"Img/Cat/Thumb/img_cat_{cat_id}"
    yield picture(f"{stem}.png", 152, 152, _card(cat_id, "calm"), view=card)
    yield picture(f"{stem}_1.png", 152, 152, _card(cat_id, "happy", "beckon", "#ffc861"), view=card)
    tear = shape("M-27 4q-11 16 0 18q11-2 0-18z", "#8fd3f0", 2.5)
    yield picture(f"{stem}_2.png", 152, 152, _card(cat_id, "asleep", "tilt", "#a9b8d6"), tear, view=card)
    yield picture(f"{stem}_s.png", 72, 72, _card(cat_id, "calm"), view=card)
    yield picture(f"Img/Cat/Thumb/icon_chara_{cat_id}.png", 80, 80, _badge(cat_id, 7), view=ring)
    yield picture(f"Img/Cat/Thumb/icon_equipped_{cat_id}_s.png", 44, 44, _badge(cat_id, 10), view=ring)
    yield picture(f"Img/Cat/Header/home_icon_cat{cat_id}.png", 84, 84, _badge(cat_id, 8), view=ring)


def _order_icon():
    bubble = "M20 24A31 31 0 1 1 28 14L38 34z"
    return picture("Img/Cat/Thumb/icon_order.png", 84, 84, shape(bubble, "#ffd628"), line(oval(0, 0, 24), MILK, 2.5),
                   line("M0-14V3M0 15v.1", "#e53b1f", 9), view=(-40, -40, 84, 84))


def assets(content):
    yield _order_icon()
    yield cell_picture("Anim/cat/shadow.png", "shadow", shadow())
    yield cell_picture("Anim/cat/beans.png", "beans", beans())
    for cat_id in COATS:
        yield from _icons(cat_id)
        for name, drawing in pieces(cat_id).items():
            yield cell_picture(f"Anim/cat_parts/{cat_id}/{name}.png", name, drawing)
