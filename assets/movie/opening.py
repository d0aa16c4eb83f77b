"""The opening movie: a day in the garden, played by paper cut-outs.

Each cut-out is drawn once, and ffmpeg moves it by formulas of the time t, which is far cheaper than drawing frames.
"""

from dataclasses import dataclass
from functools import partial
from pathlib import Path

from art import garden
from art.animations import LETTERS, letter
from art.cats import cat
from art.clothes import outfit
from art.items import food
from draw import CREAM, HONEY, PINK, SLATE, STRAW, at, heart, mirrored, paw, picture, rect, text
from recipes import digest, made, run
from sound import studio
from sound.music import JINGLE

WIDTH, HEIGHT = garden.WIDTH, garden.HEIGHT
FRAME_RATE = 24
BEAT = 60 / 96
SCENE = 8 * BEAT
LENGTH = 4 * SCENE + 1
SCORE = Path(__file__).with_suffix(".abc")
CAT_BOX = (-150, -290, 300, 310)


@dataclass(frozen=True)
class Cutout:
    """A drawing of the part `box` about its origin, which is at (x, y) from `start` until `end`."""

    drawing: object
    box: tuple
    x: object
    y: object
    start: float
    end: float

    def picture(self):
        shapes = str(at(0, 0, self.drawing))
        return picture(f"{digest(shapes, self.box)}.png", *self.box[2:], shapes, view=self.box)

    def overlay(self):
        return (f"overlay=x='{self.x}+{self.box[0]}':y='{self.y}+{self.box[1]}'"
                f":enable='gte(t,{self.start})*lt(t,{self.end})'")


def glide(first, last, start, seconds):
    return f"lerp({first},{last},clip((t-{start})/{seconds},0,1))"


def hopping(y, height, phase=0):
    return f"{y}-{height}*abs(sin(PI*(t/{BEAT}+{phase})))"


def landing(y, height, start):
    """Drops from that height and bounces to rest."""
    return f"{y}-{height}*abs(cos(9*(t-{start})))*exp(-5*(t-{start}))"


def actor(cat_id, pose, mood, x, y, start, end, scale=1, **options):
    return Cutout(at(0, 0, cat(cat_id, pose, mood, **options), scale=scale), CAT_BOX, x, y, start, end)


def walker(cat_id, x, y, start, end, **options):
    """Two poses that take turns: each is out of sight for every other half beat."""
    for turn, pose in enumerate(("walk", "stand")):
        away = f"{HEIGHT}*mod(floor(2*t/{BEAT})+{turn},2)"
        yield actor(cat_id, pose, "happy", x, f"{hopping(y, 14)}+{away}", start, end, **options)


def rising(drawing, x, y, start):
    return Cutout(drawing, (-40, -40, 80, 80), f"{x}+10*sin(5*t)", glide(y, y - 90, start, 1.4), start, start + 1.4)


def setting(time, words, start, end):
    yield Cutout([garden.sky(time), garden.garden(time)], (0, 0, WIDTH, HEIGHT), 0, 0, start, end)
    yield Cutout([rect(-380, -34, 760, 68, CREAM, 34), text(0, 12, words, 34), mirrored(paw(-338, 2, 0.8, HONEY))],
                 (-390, -40, 780, 80), WIDTH / 2, glide(HEIGHT + 40, HEIGHT - 56, start + 0.4, 0.3), start, end)


def supper(start, end):
    return Cutout(at(0, 0, food(3), scale=1.2), (-80, -80, 160, 160), 667, landing(590, 260, 0.6), start, end)


def morning(start, end):
    yield from setting(garden.NOON, "ちいさな うらにわに ゴハンをおくと…", start, end)
    yield supper(start + 0.6, end)
    yield from walker(1, glide(WIDTH + 130, 840, 1, 2.1), 620, 1, 3.1)
    yield actor(1, "sit", "amazed", 840, 620, 3.1, 3.75)
    yield actor(1, "jump", "happy", 840, hopping(620, 44), 3.75, end)
    yield from (rising(heart(0, 0, 24), x, 420, when) for x, when in ((730, 3.5), (950, 3.6)))


def noon(start, end):
    yield from setting(garden.NOON, "ノラたちが あそびにやってきます", start, end)
    guests = ((5, 560, 480), (6, 790, 480), (3, 330, 520), (7, 1020, 580), (8, 190, 630), (4, 1190, 635), (2, 480, 630))
    for place, (cat_id, x, y) in enumerate(guests):
        arrival, cheer = start + (place + 1) * BEAT / 2, start + 5 * BEAT
        looks = {"scale": 0.9, "facing_right": x < WIDTH / 2}
        yield actor(cat_id, "sit", "calm", x, landing(y, 120, arrival), arrival, cheer, **looks)
        yield actor(cat_id, "banzai", "happy", x, hopping(y, 26, place / 2), cheer, end, **looks)
    yield supper(start, end)
    yield actor(1, "beckon", "happy", 850, hopping(630, 8), start, end)


def dusk(start, end):
    yield from setting(garden.EVENING, "おしゃれをしたら みんなでオツカイ", start, end)
    for place, (cat_id, clothes) in enumerate(((4, 7), (6, 8), (2, 1), (1, 5), (5, 9), (7, 10), (3, 3))):
        x = 620 + 240 * place
        yield from walker(cat_id, glide(x, x - 1100, start, SCENE), 610, start, end, wearing=outfit(clothes))


def night(start, end):
    yield from setting(garden.NIGHT, "あしたも うらにわで まってるね", start, end)
    for cat_id, x, y in ((3, 300, 600), (8, 1040, 600), (2, 480, 630), (1, 860, 630)):
        yield actor(cat_id, "doze", "asleep", x, y, start, end, scale=0.85, facing_right=x < WIDTH / 2)
        yield rising(text(0, 12, "z", 44, CREAM, SLATE), x + 50, y - 180, start + 1 + cat_id % 4 * 0.7)
    yield actor(1000, "beckon", "happy", 667, hopping(620, 6), start, end)
    for place, x in enumerate((-378, -238, -98, 20, 128, 252, 366)):
        arrival = start + 1 + place * BEAT / 3
        yield Cutout(letter(*LETTERS[place]), (-96, -106, 192, 212), WIDTH / 2 + x, landing(230, 300, arrival), arrival, end)


def page_turn(moment):
    """A sheet of paw-print paper that sweeps across, and hides the change of scene."""
    prints = [at(x, y + x % 440 / 2, paw(0, 0, 2, PINK if (x + y) % 3 else STRAW), rotate=-70)
              for x in range(110, 1760, 220) for y in range(-20, HEIGHT, 220)]
    return Cutout([rect(4, -20, 1752, HEIGHT + 40, CREAM, 120, stroke_width=8), prints], (0, 0, 1760, HEIGHT),
                  glide(WIDTH, -1760, moment - 0.4, 0.8), 0, moment - 0.4, moment + 0.4)


def film(cutouts, target, *pictures):
    samples, _ = studio.perform(SCORE.read_text(encoding="utf-8"))
    steps = [f"color=s={WIDTH}x{HEIGHT}:r={FRAME_RATE}:d={LENGTH}[v0]"]
    steps += [f"[v{n}][{n + 1}:v]{cutout.overlay()}[v{n + 1}]" for n, cutout in enumerate(cutouts)]
    steps.append(f"[v{len(cutouts)}]fade=in:d=0.5,fade=out:st={LENGTH - 0.7}:d=0.7[film]")
    inputs = [word for file in pictures for word in ("-threads", 1, "-i", file)]
    run("ffmpeg", "-v", "error", "-i", "-", *inputs, "-filter_complex_threads", 1, "-filter_complex", ";".join(steps),
        "-map", "[film]", "-map", "0:a", "-t", LENGTH, "-c:v", "libx264", "-preset", "veryfast", "-crf", 24, "-threads", 2,
        "-pix_fmt", "yuv420p", "-c:a", "aac", "-f", "mp4", "-y", target, stdin=studio.encode(samples, 2, JINGLE))


def assets(_content):
    moments = (0, SCENE, 2 * SCENE, 3 * SCENE, LENGTH)
    cutouts = [cutout for scene, start, end in zip((morning, noon, dusk, night), moments, moments[1:])
               for cutout in scene(start, end)]
    cutouts += map(page_turn, moments[1:-1])
    yield made("Movie/mewlark_mv.mp4", partial(film, cutouts), Path(__file__), SCORE, studio.HERE, JINGLE,
               needs=[cutout.picture() for cutout in cutouts])
