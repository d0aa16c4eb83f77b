"""A mew for each voice clip: a buzz through three moving resonances, sung in each cat's own way, then encrypted."""

import hashlib
import math
from array import array
from collections import namedtuple
from functools import partial
from pathlib import Path

from recipes import made
from sound import studio

RATE = 22050
BLOCK = 32  # samples between two moves of the mouth
LEVEL = -16
BRIGHTEST = 5500  # hertz
NAVIGATOR = 99  # in voice ids
NAVIGATOR_CAT = 1000

# Pitch in hertz; pace and range stretch a syllable's length and melody; a smaller mouth has higher resonances.
Throat = namedtuple("Throat", "pitch pace range mouth vibrato")
THROATS = {
    1: Throat(560, 0.90, 1.2, 1.00, 0.10),
    2: Throat(690, 1.15, 0.8, 1.08, 0.30),
    3: Throat(400, 1.00, 0.6, 0.88, 0.05),
    4: Throat(520, 0.85, 1.4, 1.03, 0.15),
    5: Throat(470, 0.95, 0.7, 0.96, 0.05),
    6: Throat(610, 0.80, 0.9, 0.98, 0.10),
    7: Throat(740, 1.05, 1.3, 1.12, 0.40),
    8: Throat(590, 1.45, 0.7, 0.94, 0.20),
    NAVIGATOR: Throat(660, 0.90, 1.0, 1.05, 0.15),
}

# The three resonances of each shape of the mouth in hertz, and how much sound it lets out.
SHAPES = {
    "m": (450, 1700, 3200, 0.25),
    "i": (650, 2900, 3900, 0.7),
    "a": (1250, 2000, 3600, 1.0),
    "o": (850, 1400, 3400, 0.8),
    "u": (600, 1200, 3200, 0.45),
}

# The shapes that the mouth passes through, the melody in semitones, and the depth of a purring roll.
Syllable = namedtuple("Syllable", "shapes seconds melody roll", defaults=(0,))
CHIRP = Syllable("mia", 0.16, (0, 3, 2))
TRILL = Syllable("muu", 0.24, (-5, -3, 1), 0.8)
CLIPS = {
    0: (CHIRP, CHIRP, Syllable("miaaou", 0.70, (0, 5, 6, 4, 0))),  # the title call
    2: (TRILL, Syllable("miaau", 0.50, (1, 5, 7, 5))),  # chosen as the favourite
    10: (Syllable("miaou", 0.50, (-1, 3, 2, -2)),),
    20: (CHIRP, Syllable("miaa", 0.30, (1, 5, 4))),
    30: (Syllable("miaaaou", 0.80, (-2, 2, 3, 1, 2, -3)),),
    40: (Syllable("muia", 0.40, (-2, -2, 1, 6)),),
    50: (TRILL, CHIRP),
    60: (Syllable("mia", 0.20, (3, 6, 4)), Syllable("miaou", 0.45, (2, 4, 0, -3))),
    70: (CHIRP, CHIRP),  # presents are waiting
    80: (CHIRP, Syllable("mia", 0.16, (2, 5, 4)), Syllable("miaau", 0.60, (4, 8, 8, 5))),  # a great success
    90: (Syllable("miaau", 0.45, (0, 4, 5, 3)),),  # a success
    1022: (Syllable("miau", 0.35, (0, 3, 0)),),  # the volume sample
    1023: (Syllable("muuaou", 0.75, (-5, -3, 1, 0, -4), 0.45),),  # being stroked
}
# The game builds these from a character id, which for the navigator is not the one of her other clips.
CLIPS_BY_CHARACTER = (0, 2, 1023)


def along(points, progress):
    """The value at `progress`, from 0 to 1, of a smooth path through evenly spaced points."""
    index, fraction = divmod(progress * (len(points) - 1), 1)
    start, end = points[int(index)], points[int(index) + 1]
    return start + (end - start) * (1 - math.cos(math.pi * fraction)) / 2


def sing(throat, syllable):
    *resonances, openings = zip(*(SHAPES[shape] for shape in syllable.shapes))
    length = syllable.seconds * throat.pace
    samples, phase = array("f"), 0.0
    for start in range(0, int(length * RATE), BLOCK):
        time = start / RATE
        progress = time / length
        semitones = along(syllable.melody, progress) * throat.range + throat.vibrato * math.sin(math.tau * 6.5 * time)
        pitch = throat.pitch * 2 ** (semitones / 12)
        level = along(openings, progress) * min(1, time / 0.03, (1 - progress) / 0.3)
        level *= 1 - syllable.roll * (1 + math.sin(math.tau * 27 * time)) / 2
        centres = [along(path, progress) * throat.mouth for path in resonances]
        numbers = range(1, math.ceil(BRIGHTEST / pitch))
        partials = [(number, level * strength(number, number * pitch, centres)) for number in numbers]
        for _ in range(BLOCK):
            phase += math.tau * pitch / RATE
            samples.append(sum([weight * math.sin(number * phase) for number, weight in partials]))
    return samples


def strength(number, frequency, centres):
    resonance = 0.15 + sum(1 / (1 + ((frequency - centre) / 280) ** 2) for centre in centres)
    # A partial that came and went at full strength as the pitch moves would click.
    return resonance * min(1, (BRIGHTEST - frequency) / 1500) / number / 5


def encrypt(payload, pass_phrase):
    """The counterpart of wyn::Resource::decrypt."""
    header = hashlib.sha256(payload).digest()[:16]
    key = digest = b""
    while len(key) < 256:
        digest = hashlib.sha256(digest + pass_phrase.encode() + header).hexdigest().encode()
        key += digest
    count = max(1024, len(payload) // 3)
    return header + bytes(byte ^ key[index % 256] for index, byte in enumerate(payload[:count])) + payload[count:]


def record(throat, syllables, pass_phrase, target):
    samples = array("f")
    for syllable in syllables:
        samples += sing(throat, syllable) + array("f", [0]) * int(0.06 * throat.pace * RATE)
    target.write_bytes(encrypt(studio.encode(samples, 1, LEVEL, rate=RATE), pass_phrase))


def assets(content):
    pass_phrase = content.settings["pass_phrase"]
    voices = [(speaker, throat, clip) for speaker, throat in THROATS.items() for clip in CLIPS]
    voices += [(NAVIGATOR_CAT, THROATS[NAVIGATOR], clip) for clip in CLIPS_BY_CHARACTER]
    for speaker, throat, clip in voices:
        yield made(f"Sound/Voice/{speaker}{clip:04}.ogg", partial(record, throat, CLIPS[clip], pass_phrase),
                   pass_phrase, Path(__file__), studio.HERE)
