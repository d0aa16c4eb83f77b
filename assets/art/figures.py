"""The standing figures: each cat as a small picture-book person, and the banner behind it in a cut-in.

`figure` draws a whole one for any illustration. The game gets it in layers, so that it can change face and costume.
"""

from art import heads
from art.cats import COATS, fill, oval, patterned, tail
from art.outfits import OUTFITS, arm
from draw import CREAM, INK, WHITE, at, darker, gradient, lighter, line, mix, paw, picture, rect, star
from recipes import template

HEAD_Y = -428
FOLDER = "Img/Cat/Human"
# Each layer's (x, y, width, height) about the feet.
BODY_BOX = (-240, -600, 480, 610)
HAIR_BOX = (-190, -680, 380, 400)
FACE_BOX = (-130, -480, 260, 160)
THUMB_SIZES = {"l": 152, "m": 104, "s": 72}


def _on_head(*shapes):
    return at(0, HEAD_Y, shapes)


def _dressed(outfit):
    left, right = (arm(pose, outfit.sleeve) for pose in outfit.arms)
    return [outfit.clothes, outfit.held, left, at(0, 0, right, flip=True), outfit.over]


def _body(cat_id, outfit):
    coat = COATS[cat_id]
    x, y = (-46, -146) if coat.tail == "bob" else (-66, -104)
    return [_on_head(heads.back_hair(cat_id)), at(x, y, tail(coat), scale=1.5, flip=True, rotate=-22),
            rect(-18, -340, 36, 34, heads.SKIN_SHADE), _dressed(outfit), _on_head(heads.skull(cat_id))]


def _hair(cat_id, outfit):
    return _on_head(heads.front_hair(cat_id), outfit.hat)


def figure(cat_id, outfit, expression=heads.CALM, blinking=False):
    """A whole figure, about 400 wide and 660 high, standing on the origin."""
    return [_body(cat_id, outfit), _hair(cat_id, outfit), _on_head(heads.face(cat_id, expression, blinking))]


def _layer(file, box, *shapes):
    return picture(file, *box[2:], shapes, view=box)


def _centre(box):
    x, y, width, height = box
    return f"{x + width / 2:g} {-y - height / 2:g}"


def _cutin_banner(cat_id):
    """A slanted band in the cat's colour, with its prints."""
    theme = COATS[cat_id].theme
    deep = mix(theme, COATS[cat_id].iris, 0.3)
    stripes = [fill(f"M{x} 0h46l-200 520h-46z", WHITE, 0.22) for x in range(0, 1600, 110)]
    prints = [at(x, 300 - x * 0.045 + (-105, 95, -20)[i % 3], paw(0, 0, 1.5 + i % 2), rotate=70, opacity=0.7)
              for i, x in enumerate(range(70, 1334, 120))]
    stars = [star(x, y, r, CREAM, 4, 0.35, stroke="none")
             for x, y, r in ((190, 150, 30), (1180, 110, 36), (1090, 370, 24), (760, 110, 22))]
    edges = "M-10 78L1344 18M-10 502L1344 442"
    return [patterned("M-10 66L1344 6V454L-10 514z", gradient(deep, lighter(theme, 0.4), deep, kind="across"), stripes,
                      prints, stars, line(edges, CREAM, 24),
                      line(edges, darker(deep, 0.2), 4, stroke_dasharray="14 12"), width=6)]


def _character(character):
    cat_id, blink = character.char_id, 90 + character.char_id * 37 % 130
    folder = f"{FOLDER}/{cat_id:02}"
    yield template(f"Scene/Character/StandChara{cat_id}Node.csb", "Scene/Character/StandChara.xml.in", folder=folder,
                   costume=character.costume_id, body_at=_centre(BODY_BOX), hair_at=_centre(HAIR_BOX),
                   face_at=_centre(FACE_BOX), blink=blink, blink_end=blink + 8)
    for expression in heads.EXPRESSIONS:
        for blinking in (0, 1):
            yield _layer(f"{folder}/base_{expression:02}_{blinking:02}.png", FACE_BOX,
                         _on_head(heads.face(cat_id, expression, blinking)))
    yield picture(f"Img/Cutin/bg_cutin_{cat_id}.png", 1334, 520, _cutin_banner(cat_id))


def _costume(costume):
    cat_id, outfit = costume.char_id, OUTFITS[costume.costume_id]()
    stem = f"{FOLDER}/{cat_id:02}/base_{costume.costume_id:02}"
    yield _layer(f"{stem}_body.png", BODY_BOX, _body(cat_id, outfit))
    yield _layer(f"{stem}_hair.png", HAIR_BOX, _hair(cat_id, outfit))
    portrait = patterned(oval(0, -400, 290), COATS[cat_id].theme, figure(cat_id, outfit), width=10)
    for name, size in THUMB_SIZES.items():
        yield picture(f"Img/Thumb/{name}/costume/{costume.costume_id}.png", size, size, portrait,
                      view=(-330, -730, 660, 660))


def assets(content):
    yield _layer(f"{FOLDER}/shy.png", FACE_BOX, _on_head(heads.shy_mark()))
    yield _layer(f"{FOLDER}/sweat.png", (-24, -36, 48, 72), heads.sweat_mark())
    yield _layer(f"{FOLDER}/shadow.png", (-140, -28, 280, 56), fill(oval(0, 0, 138, 26), INK, 0.22))
    for character in content["character_master"]:
        yield from _character(character)
    for costume in content["costume_master"]:
        yield from _costume(costume)
