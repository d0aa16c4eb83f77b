"""The tunes and jingles, one for each score in scores/."""

from functools import partial
from pathlib import Path

from recipes import BuildError, made
from sound import studio

FOLDERS = {"bgm": "Bgm", "jin": "Jingle"}
LOOPING_JINGLES = ("jin05",)
# Levels in decibels. A tune lies under everything else, and is measured over a long phrase.
TUNE, JINGLE = -24, -17
PHRASE_SECONDS = 12


def record(score, target):
    try:
        samples, length = studio.perform(score.read_text(encoding="utf-8"))
    except BuildError as error:
        raise BuildError(f"{score.name}: {error}") from None
    if score.stem.startswith("bgm") or score.stem in LOOPING_JINGLES:
        target.write_bytes(studio.encode(studio.looped(samples, length), 2, TUNE, seconds=PHRASE_SECONDS))
    else:
        target.write_bytes(studio.encode(samples, 2, JINGLE, *studio.TRIM_END))


def assets(content):
    for score in sorted(Path(__file__).with_name("scores").glob("*.abc")):
        path = f"Sound/{FOLDERS[score.stem[:3]]}/{score.stem}.ogg"
        yield made(path, partial(record, score), score, Path(__file__), studio.HERE)
