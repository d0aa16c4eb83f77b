"""The sunny corner where a cat is stroked, and the small things of its popup, the message list and the camera."""

import random

from art.cats import cat
from art.garden import (BLOSSOM, CLOUDS, FOLDER, NIGHT, NOON, SKIES, TIMES, bloom, bush, halo, lit, puffs, shadow, tulip)
from draw import (BLUE, CORAL, CREAM, GOLD, INK, LEAF, LEAF_LIGHT, MILK, PINK, SAND, SKY, STONE, STRAW, WHITE, WOOD,
                  WOOD_LIGHT, at, circle, clipped, darker, ellipse, flat, gradient, group, heart, lighter, line,
                  mirrored, path, paw, picture, rect, star, tube)

WIDTH, HEIGHT = 660, 520


def _sky(time):
    chance = random.Random(4)
    stars = (circle(chance.uniform(0, WIDTH), chance.uniform(0, 200), chance.uniform(1, 2.2), WHITE, opacity=0.8)
             for _ in range(60))
    cloud = puffs(((-44, 10, 18), (-14, -4, 28), (24, 2, 22), (50, 12, 14)), *CLOUDS[time], outline=None)
    return [flat(rect(0, 0, WIDTH, 250, gradient(*SKIES[time])), time == NIGHT and stars),
            at(560, 140, cloud, scale=0.9), at(300, 50, cloud, scale=0.6)]


def _view():
    """The garden as it is seen from the veranda."""
    pickets = (at(x, 290, path("M-15 0v-62q0-10 15-19q15 9 15 19V0z", MILK)) for x in range(10, WIDTH + 20, 42))
    crown = ((-6, 110, 58), (54, 76, 50), (110, 30, 52), (20, 20, 70), (70, 128, 30), (176, 6, 34))
    blossoms = ((30, 128), (76, 132), (70, 96), (14, 92), (176, 22), (128, 64))
    return [flat(path("M0 226Q150 170 330 212T660 196V300H0z", "#b4dfa6"),
                 rect(0, 270, WIDTH, 90, gradient("#c6e68e", "#9bd06e"))),
            group(rect(-5, 232, 680, 10, SAND), rect(-5, 262, 680, 10, SAND), pickets, stroke_width=3),
            tube("M20 300q8-90-10-170", WOOD, 26), puffs(crown, BLOSSOM, "#f5a3b9"), [bloom(*spot, WHITE) for spot in blossoms],
            bush(66, 334, 1.15, LEAF, BLUE), bush(606, 330, 1.1, LEAF_LIGHT, CORAL),
            tulip(170, 342, CORAL, 0.9, -6), tulip(490, 342, STRAW, 0.9, 5)]


def _veranda():
    boards = line("M0 358h660M0 392h660M0 432h660M0 478h660M120 332v26M520 358v34M60 392v40M600 432v46", "#c08c52", 2.5)
    cushion = "M196 346Q320 330 444 346Q470 372 486 412Q320 438 154 412Q170 372 196 346z"
    tassels = mirrored(line("M154 414l-16 6M154 414l-11 14M154 414l-17-4", GOLD, 5), x=320)
    yarn = [line("M14 16q26 12 40 2", BLUE, 3), circle(0, 0, 23, BLUE),
            line("M-18-12q19 3 30 28M-5-21q17 6 25 24M-22 2q14 2 21 20", darker(BLUE), 2.5)]
    petals = (ellipse(x, y, 6, 3, BLOSSOM) for x, y in ((130, 372), (40, 440), (500, 440), (626, 350), (470, 344)))
    return [rect(-5, 332, 680, 200, gradient("#dfab6e", "#f0c58e")), boards, flat(petals),
            shadow(320, 424, 186, 22), tassels, at(0, 14, path(cushion, darker(CORAL))), path(cushion, CORAL),
            [paw(x, y, 0.55, lighter(CORAL)) for x, y in ((202, 396), (438, 396), (218, 362), (422, 362))],
            at(74, 394, shadow(0, 21, 28, 6), yarn, stroke_width=3)]


def _corner(time):
    outline = (2, 2, WIDTH - 4, HEIGHT - 4)
    lamplight = time != NOON and halo(320, 370, 360, 230, "99" if time == NIGHT else "44")
    return picture(f"{FOLDER}/Stage/Communication/bg_mofumofu_1_{time}.png", WIDTH, HEIGHT,
                   clipped(rect(*outline, r=24), _sky(time), lit(time, _view(), _veranda()), lamplight),
                   rect(*outline, "none", 24))


def _piece(name, width, height, *shapes):
    """A picture drawn around its centre."""
    return picture(f"Img/Home/{name}.png", width, height, shapes, view=(-width / 2, -height / 2, width, height))


def _heart_gauges(most):
    step = 340 / most
    for count in range(most + 1):
        hearts = (heart(step * (n + 0.5) - 170, 4, 0.46 * step, CORAL if n < count else STONE,
                        stroke=INK if n < count else SAND, stroke_width=5) for n in range(most))
        yield _piece(f"Communication/img_heart_gage_{count}", 340, 76, hearts)


def _hand():
    fingers = ("M-21 0l-3-34", "M-7 0v-44", "M7 0l2-41", "M20 4l6-30", "M-18 26l-22-20")
    skin = "#ffe3c8"
    return _piece("Communication/img_finger", 110, 130, [line(d, INK, 21) for d in fingers], rect(-29, -8, 58, 54, skin, 22),
                  [line(d, skin, 13) for d in fingers], line("M-14-6v-14M0-6v-16M14-4l2-14", width=2.5),
                  rect(-25, 40, 50, 18, SKY, 6))


def _signboard():
    return _piece("Communication/img_signboard", 360, 240, line("M-140 10L0-108 140 10", WOOD, 5), circle(0, -108, 8, GOLD),
                  at(0, 12, cat(1000, "doze", "asleep", with_shadow=False), scale=0.5),
                  rect(-170, 8, 340, 100, gradient(WOOD_LIGHT, darker(WOOD_LIGHT, 0.12)), 16),
                  line("M-150 24h70M60 92h86M-120 94h40", darker(WOOD_LIGHT), 2.5),
                  mirrored(circle(150, 26, 4, CREAM, stroke_width=2)))


def _ways_to_a_heart():
    reward = [heart(58, 20, 32), line("M58 2v24M46 14h24", WHITE, 6), flat(star(84, -34, 12, GOLD, 4), star(-84, 42, 9, GOLD, 4))]
    screen = [mirrored(path("M-50-36l6-26 26 22z", BLUE)), rect(-62, -42, 124, 92, BLUE, 18), rect(-50, -30, 100, 68, MILK, 10),
              path("M-12-14v36l30-18z", CORAL)]
    coin = [ellipse(0, 0, 38, 54, gradient("#ffe873", GOLD)), line("M-20-30h40M-20 30h40", "#c9961a"), paw(0, 2, 1, "#c9961a")]
    yield _piece("Communication/img_by_video", 210, 140, at(-20, 0, screen), reward)
    yield _piece("Communication/img_by_coin", 210, 140, at(-44, 2, coin, rotate=-16), at(-4, 0, coin, rotate=8), reward)


def _message_row():
    yield _piece("Communication/img_letter_balloon", 740, 196,
                 path("M-310-92H310q28 0 28 28V64q0 28-28 28H-310q-28 0-28-28V8l-26-20 26-10V-64q0-28 28-28z", WHITE))
    yield _piece("Communication/img_notice_strip", 680, 184,
                 rect(-330, -86, 660, 172, CREAM, 24, stroke=SAND, stroke_dasharray="12 10"),
                 [at(x, y, paw(0, 0, 0.7, "#f0dfb8"), rotate=70) for x, y in ((-290, 48), (-248, 62), (-210, 44))])


def _camera():
    corner = "M-24 26v-36q0-14 14-14h36"
    yield _piece("Camera/corner", 72, 72, tube(corner, WHITE, 8))
    yield _piece("Camera/focus", 120, 120, group(circle(0, 0, 50, "none", stroke=WHITE, stroke_dasharray="18 13.4"),
                                                 paw(0, 2, 1.1), opacity=0.7))
    yield _piece("Camera/print", 392, 252, flat(rect(-184, -116, 376, 238, INK, 6), opacity=0.18),
                 rect(-188, -121, 376, 238, WHITE, 6, stroke_width=3), [paw(x, 105, 0.4, PINK) for x in (122, 142, 162)])
    yield _piece("Camera/tape", 120, 32, flat(path("M-56-14H56l-5 7 5 7-5 7 5 7H-56l5-7-5-7 5-7z", PINK),
                                              (circle(x, 0, 4, WHITE) for x in range(-36, 37, 18)), opacity=0.9))


def assets(content):
    yield from map(_corner, TIMES)
    yield from _heart_gauges(next(int(row.value) for row in content["constant_master"] if row.key == "stroke.max"))
    yield _hand()
    yield _signboard()
    yield from _ways_to_a_heart()
    yield from _message_row()
    yield from _camera()
