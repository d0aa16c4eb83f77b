"""The picture that crowns each cat's third episode. The bottom quarter lies under the text frame."""

from dataclasses import replace

from art import story_scenery as places
from art.cats import fill, oval, patterned, shape
from art.figures import HEAD_Y, figure
from art.heads import BASHFUL, CALM, SMILE, SURPRISED, back_hair, face, front_hair, skull
from art.outfits import OUTFITS, blossom, book, dango, fish, letter, scarf
from art.story_scenery import glow, lit, scattered, sparkle
from draw import (CORAL, CREAM, HONEY, INK, LILAC, MILK, PINK, STRAW, WHITE, WOOD, at, circle, ellipse, heart, line,
                  paw, picture, rect, text, tube)


def _close_up(x, y, cat_id, expression, *in_front, tilt=0, scale=1.25, asleep=False, **changes):
    """A figure in its first costume with its head at (x, y). `changes` are to the outfit."""
    outfit = replace(OUTFITS[cat_id * 10 + 1](), **changes)
    return at(x, y, at(0, -HEAD_Y, figure(cat_id, outfit, expression, asleep), in_front), rotate=tilt, scale=scale)


def _sparkles(colour=CREAM):
    return scattered(14, 70, 520, lambda x, y, n: sparkle(x, y, 10 + n % 3 * 7, colour))


def _snores(x, y):
    return [text(x + i * 38, y - i * 42, "z", 44 + i * 14, CREAM, INK) for i in range(3)]


def _half_a_fish():
    grilled = [fish("#dca05c"), line("M2-9l-5 17M13-7l-5 14", "#8a5a30", 2.5)]
    head = patterned("M-36 0Q-16-20 6-15L0-7L8 0L0 7L6 15Q-16 20-36 0z", "#dca05c", grilled, width=2)
    rest = patterned("M6-15Q18-11 26-3L44-16Q39 0 44 16L26 3Q18 11 6 15L0 7L8 0L0-7z", "#dca05c",
                     line("M16-9l-4 17", "#8a5a30", 2.5), width=2)
    steam = line("M190-340q-14-18 0-34t0-34M228-330q-14-18 0-34t0-34", WHITE, 6, opacity=0.8)
    held = at(160, -272, head, scale=2.7, flip=True, rotate=-25) + at(-150, -262, rest, scale=1.8, flip=True, rotate=35)
    return [places.veranda("dusk"), _sparkles(),
            _close_up(640, 300, 1, SMILE, steam, tilt=-6, arms=("offer", "offer"), held=held)]


def _muddy_lady():
    mud = fill(oval(2, -373, 13, 8) + oval(74, -356, 10, 6) + oval(90, -366, 4) + oval(-50, -170, 22, 14)
               + oval(40, -140, 16, 11) + oval(-20, -190, 6),
               "#a9805a")
    petals = scattered(26, 30, 560,
                       lambda x, y, n: at(x, y, fill(oval(0, 0, 12, 7), (PINK, WHITE)[n % 2]), rotate=n * 47))
    bed = scattered(44, 590, 750,
                    lambda x, y, n: blossom(x, y, 34 + n % 3 * 8, (WHITE, PINK, "#ffe98a", LILAC)[n % 4], HONEY))
    return [places.farm(120), _close_up(680, 300, 2, SMILE, mud, tilt=7, arms=("wave", "chest")), petals, bed]


def _home_at_last():
    hem = "M700 330Q740 450 640 580"
    prints = [paw(x, y, 1.2, STRAW) for x, y in ((810, 390), (930, 440), (780, 510), (900, 550), (1030, 520))]
    quilt = patterned(hem + "Q860 620 1100 586Q1136 560 1100 490C1040 360 860 280 700 330z", "#7f93d0", prints,
                      line(hem, MILK, 70), width=5)
    lamp = at(230, 570, rect(-52, -170, 104, 150, "#ffe9a8", 10), line("M-52-120H52M-52-70H52", "#e8b860", 3),
              tube("M-52 0V-176M52 0V-176M-56-172H56M-56-22H56", WOOD, 6))
    cushion = rect(400, 470, 330, 120, CORAL, 56)
    sleeper = at(570, 400, back_hair(3), skull(3), front_hair(3), face(3, blinking=True), rotate=-48, scale=1.1)
    return [places.veranda("night"), glow(520, 400, 400),
            lit("lamplight", cushion, tube("M1080 560q90 10 84-70", "#57515f", 26), quilt, sleeper),
            glow(230, 470, 330), lamp, _snores(720, 220)]


def _a_day_off():
    chime = at(1040, 42, line("M0 0V130", width=3), shape("M-36 96C-44 36 44 36 36 96z", "#d5f0fa", 4),
               at(0, 76, fish(CORAL), scale=0.4), at(0, 124, rect(-13, 0, 26, 80, PINK, 3), rotate=-16))
    tea = at(330, 560, ellipse(0, 0, 110, 26, "#b5524a"), at(-84, -2, dango(), rotate=82),
             rect(34, -58, 52, 58, "#a9d27a", 14), line("M60-72q-12-16 0-30t0-30", WHITE, 5))
    return [places.veranda("dusk"), chime, tea, _sparkles(),
            _close_up(670, 304, 4, CALM, tilt=8, asleep=True, arms=("wave", "clasp"),
                      held=at(-150, -316, dango(), rotate=-28, scale=1.15), hat="")]


def _lost_for_words():
    shower = [places.shooting_star(*star)
              for star in ((720, 90, 0.8), (930, 300, 1.5), (1120, 130, 1), (760, 360, 0.7), (120, 300, 0.8))]
    glints = [sparkle(x, -400, 13, WHITE) for x in (-54, 58)]
    return [places.starry_hill(), shower, glow(450, 330, 380, "#d9c8ff"),
            _close_up(450, 320, 5, SURPRISED, glints, tilt=-9, arms=("offer", "offer"), held=""),
            at(800, 510, book("#b5524a"), rotate=38, scale=1.3)]


def _a_letter():
    hearts = [at(x, y, heart(0, 0, r, PINK), rotate=x % 40 - 20)
              for x, y, r in ((370, 190, 26), (950, 150, 32), (1010, 300, 20), (320, 380, 18))]
    return [places.garden("day"), glow(667, 330, 520, "#fffbe0"), _sparkles(WHITE), hearts,
            _close_up(667, 280, 6, BASHFUL, tilt=4, scale=1.2, arms=("clasp", "clasp"),
                      over=at(0, -262, letter(), scale=1.6, rotate=-5))]


def _matching_scarves():
    gift = at(150, -250,
              patterned("M-26-14Q0-34 26-14L34 96H-20z", "#f9a8c0", line("M-30 44H40M-30 66H40", MILK, 8), width=4),
              line("M-12 98v12M6 98v12M24 98v12", "#f9a8c0", 5))
    return [places.harbour("dusk"), _sparkles(),
            _close_up(600, 300, 7, BASHFUL, tilt=-6, arms=("hip", "offer"), held=gift, over=scarf("#f9a8c0", MILK))]


def _the_same_dream():
    def bubble(x, y, r, *dream):
        return circle(x, y, r, "#ffffffdd", stroke="#b9d3f0") + at(x, y, dream)

    dapples = scattered(22, 200, 720, lambda x, y, n: fill(oval(x, y, 36 + n % 3 * 12, 18), "#fffbd0", 0.3))
    dreams = [bubble(760, 330, 14), bubble(806, 290, 24), bubble(940, 200, 104, places.tree(0, 72, 0.48)),
              bubble(1140, 300, 66, at(-4, 0, fish(CORAL), scale=1.1)), bubble(1130, 110, 48, heart(0, 2, 24, PINK))]
    return [places.sky("day"), places.yard(), places.tree(330, 640, 2.7),
            _close_up(500, 350, 8, CALM, tilt=-16, scale=1.15, asleep=True, arms=("clasp", "clasp"),
                      held=at(0, -232, book(CORAL), rotate=80)),
            dapples, dreams]


STILLS = (_half_a_fish, _muddy_lady, _home_at_last, _a_day_off, _lost_for_words, _a_letter, _matching_scarves,
          _the_same_dream)


def assets(_content):
    for still_id, still in enumerate(STILLS, 1):
        yield picture(f"Img/Story/Still/{still_id}.jpg", places.WIDTH, places.HEIGHT, still())
