"""What music, effects and voices share: playing a score, and writing samples as Ogg Vorbis."""

import re
import tempfile
from array import array
from pathlib import Path

from recipes import BuildError, run

HERE = Path(__file__)
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 32000
TICKS_PER_BEAT = 480
TRIM_END = ("reverse", "silence", 1, 0.005, "0.3%", "fade", "t", 0.03, "reverse")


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


def encode(samples, channels, peak, *effects, rate=RATE):
    """The bytes of an Ogg file whose loudest sample is at `peak` decibels. The same samples give the same bytes."""
    return run("sox", "-R", *raw(channels, rate), "-C", 3, "--comment", "", "-t", "ogg", "-", *effects, "norm", peak,
               stdin=bytes(samples))
