"""The sound effects, by number: a few notes on one instrument, or a noise shaped by sox."""

from array import array
from functools import partial
from pathlib import Path

from recipes import made, run
from sound import studio

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
PIZZICATO, HARP, OBOE, OCARINA, KALIMBA, WOODBLOCK = 45, 46, 68, 79, 108, 115
# Levels in decibels. What is heard most often is softest.
FAINT, SOFT, CLEAR = -26, -21, -17


def notes(program, melody, level=CLEAR, loops=False):
    """`melody` is ABC in C major, in which a plain note lasts a sixteenth of a second."""
    score = f"X:1\nM:none\nL:1/16\nQ:1/4=240\nK:C\n%%MIDI program {program}\n{melody}\n"
    samples, length = studio.perform(score if loops else score + "z16\n")
    if loops:
        return studio.encode(studio.looped(samples, length), 2, level)
    return studio.encode(samples, 2, level, *studio.TRIM_END)


def noise(*layers, level=SOFT):
    """Each layer is a chain of sox effects; they sound one after the other."""
    samples = b"".join(run("sox", "-R", "-n", *studio.raw(1), *layer.split()) for layer in layers)
    return studio.encode(array("f", samples), 1, level)


def blip(start, end, seconds):
    return f"synth {seconds} sine {start}/{end} fade q 0.003 {seconds} {seconds * 0.85:.3f}"


def hiss(centre, seconds, attack=0.003):
    return f"synth {seconds} pinknoise bandpass {centre} 1q fade t {attack} {seconds} {seconds - attack:.3f}"


def pause(seconds):
    return f"trim 0 {seconds}"


EFFECTS = {
    1: partial(notes, CELESTA, "c e g c' [e'g']8"),  # tap to start
    2: partial(noise, blip(700, 1150, 0.07), level=FAINT),  # a touch anywhere
    3: partial(notes, MARIMBA, "g c3", SOFT),  # cancel
    4: partial(notes, GLOCKENSPIEL, "G2 c2 e2 g3 e [gc']8"),  # login bonus
    # One for each field.
    5: partial(noise, hiss(900, 0.08), blip(220, 760, 0.11)),
    6: partial(noise, blip(420, 1300, 0.06), blip(600, 1700, 0.05), hiss(2600, 0.3, 0.02)),
    7: partial(notes, OBOE, "A/ z A/ z A/ z/ e2", SOFT),
    8: partial(noise, hiss(3800, 0.14, 0.05), hiss(3000, 0.12, 0.04), hiss(4200, 0.25, 0.06)),
    9: partial(notes, KALIMBA, "e g a4", SOFT),
    10: partial(notes, KALIMBA, "a e c'4", SOFT),
    11: partial(notes, HARP, "C/E/G/c/e/g/ c'6"),  # cut-in
    12: partial(notes, VIBRAPHONE, "c d e f g a b c'4", SOFT),  # a gauge fills
    13: partial(noise, hiss(1200, 0.015), blip(240, 70, 0.16), level=CLEAR),  # stamp
    14: partial(notes, OCARINA, "g2 z c'5", SOFT),  # an errand starts
    15: partial(notes, VIBRAPHONE, "[ce]2 [df]2 [eg]2 z2 [egc']10"),  # a recipe is done
    16: partial(noise, blip(1500, 1100, 0.018), level=FAINT - 8),  # scrolling
    17: partial(notes, XYLOPHONE, "g2 g g c'2 e'2 [c'g']6"),  # an errand is over
    18: partial(noise, hiss(3200, 0.035), pause(0.045), hiss(2000, 0.07), level=CLEAR),  # shutter
    19: partial(noise, hiss(1500, 0.4, 0.25)),  # cut-ins: a whoosh, a sparkle, a question, a surprise
    20: partial(notes, GLOCKENSPIEL, "g/ c'/ e'/ g'6", SOFT),
    21: partial(notes, PIZZICATO, "G3 c2 ^f4"),
    22: partial(notes, XYLOPHONE, "[gb] [c'e']5"),
    # The lottery: the drum rattles, a ball drops, rolls and opens, with more fuss for each of the three top rarities.
    23: partial(notes, WOODBLOCK, "cGeA dBGe cAeG BdAe GcAd eBGc AdGe BcAd", SOFT, loops=True),
    24: partial(notes, WOODBLOCK, "c4 c3 c2 c c/ c/", SOFT),
    25: partial(notes, MARIMBA, "g e f d e c d B c4", SOFT),
    26: partial(noise, blip(300, 1400, 0.09), level=CLEAR),
    27: partial(notes, CELESTA, "e g c'8"),
    28: partial(notes, CELESTA, "c e g b d' [gbe']10"),
    29: partial(notes, GLOCKENSPIEL, "C E G c D ^F A d E ^G B e [Ae^c']4 a e a [e^c']12"),
    30: partial(noise, blip(260, 620, 0.08), blip(380, 900, 0.1)),  # an ingredient drops in
    31: partial(notes, HARP, "F A c f G B d g [cegc']10"),  # a present is wrapped
    33: partial(notes, GLOCKENSPIEL, "G z G z G z2 c'12"),  # food is ready
    34: partial(notes, MUSIC_BOX, "g2 c'2 b2 c'2 [e'g]10"),  # something is unlocked
    35: partial(notes, VIBRAPHONE, "e'4 c'10"),  # a cat calls
    36: partial(noise, hiss(2200, 0.16, 0.08), hiss(3200, 0.22, 0.06)),  # cloth
    37: partial(noise, hiss(4000, 0.02), blip(1100, 2600, 0.08)),  # kiss
    38: partial(noise, blip(1500, 500, 0.05), blip(600, 1500, 0.12)),  # a drop
    39: partial(notes, MARIMBA, "[gc']2", SOFT),  # a button
}


def assets(content):
    for number, effect in EFFECTS.items():
        yield made(f"Sound/Se/se{number:02}.ogg", lambda target, effect=effect: target.write_bytes(effect()),
                   Path(__file__), studio.HERE)
