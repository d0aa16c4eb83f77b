"""What music, effects and voices share: playing a score, and writing samples as Ogg Vorbis."""

import math
import re
import tempfile
from array import array
from pathlib import Path

from recipes import BuildError, run

HERE = Path(__file__)
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 32000
TICKS_PER_BEAT = 480
TRIM_END = ("norm", "reverse", "silence", 1, 0.005, "0.3%", "fade", "t", 0.03, "reverse")
MOMENT = 0.1  # the seconds over which the ear sums up a short sound
CEILING = -6  # decibels; it leaves room for a tune, an effect and a voice at once


def raw(channels, rate=RATE):
    """How sox is told of bare floating-point samples."""
    return ("-t", "f32", "-r", rate, "-c", channels, "-")


def perform(score):
    """The stereo samples of an ABC score with all of its echo, and how many of them its written length takes."""
    if not SOUND_FONT.exists():
        raise BuildError(f"{SOUND_FONT} is not installed: see tools/packages.txt")
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, wave = (Path(folder) / name for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score, encoding="utf-8")
        if faults := re.findall(r"(?:Error|Warning) in.*", run("abc2midi", abc, "-o", midi).decode()):
            raise BuildError("; ".join(faults))
        ticks = max(map(int, re.findall(r"Time=(\d+)", run("mftext", midi).decode())))
        run("fluidsynth", "-niq", "-r", RATE, "-g", 0.4, "-C", 0, "-o", "synth.reverb.room-size=0.5",
            "-T", "raw", "-O", "float", "-F", wave, SOUND_FONT, midi)
        samples = array("f", wave.read_bytes())
    beats_per_minute = int(re.search(r"^Q:1/4=(\d+)", score, re.MULTILINE)[1])
    return samples, 2 * round(round(ticks / TICKS_PER_BEAT) * 60 / beats_per_minute * RATE)


def looped(samples, length):
    """Folds what rings on past the end back onto the start, so that the seam cannot be heard."""
    loop = samples[:length]
    for index, sample in enumerate(samples[length:2 * length]):
        loop[index] += sample
    return loop


def loudness(samples, window):
    """The mean power of the loudest `window` samples in a row, in decibels."""
    step = max(1, window // 10)
    powers = [sum(sample * sample for sample in samples[start:start + step]) for start in range(0, len(samples), step)]
    return 10 * math.log10(max(sum(powers[start:start + 10]) for start in range(len(powers))) / window)


def encode(samples, channels, level, *effects, rate=RATE, seconds=MOMENT):
    """The bytes of an Ogg file whose loudest `seconds` are at `level` decibels, or as near as the ceiling allows.

    The same samples give the same bytes.
    """
    peak = 20 * math.log10(max(map(abs, samples)))
    peak = min(CEILING, peak + level - loudness(samples, round(seconds * rate) * channels))
    return run("sox", "-R", *raw(channels, rate), "-C", 3, "--comment", "", "-t", "ogg", "-", *effects,
               "norm", f"{peak:.1f}", stdin=bytes(samples))
