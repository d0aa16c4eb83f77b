"""The kinds of file that the asset build can make. Each function returns a recipe; nothing is made until needed."""

import hashlib
import string
import subprocess
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
JPEG_QUALITY = "3"  # on ffmpeg's scale, where 2 is best and 31 worst


class BuildError(Exception):
    """A fault in the sources, worded for whoever edited them."""


@dataclass(frozen=True)
class Asset:
    """One output file: its path, a digest of everything that decides its bytes, and how to write it."""

    path: str
    key: str
    make: Callable[..., None]  # takes the file to write, then the finished file of each of `needs`
    needs: tuple = ()
    cached: bool = True  # off where making the file is as cheap as fetching it
    text: str = ""


@dataclass(frozen=True)
class Sheet:
    """A sprite sheet whose frames are all the pictures that match its patterns."""

    path: str
    patterns: tuple


def digest(*inputs):
    """A name for the given values; a Path stands for the file's bytes."""
    total = hashlib.sha256()
    for value in inputs:
        data = value.read_bytes() if isinstance(value, Path) else repr(value).encode()
        total.update(b"%d:" % len(data) + data)
    return total.hexdigest()[:32]


def run(*argv, stdin=None):
    """Runs a tool on the given input bytes and returns its output bytes."""
    try:
        result = subprocess.run([str(word) for word in argv], input=stdin or b"", capture_output=True)
    except FileNotFoundError:
        raise BuildError(f"{argv[0]} is not installed: see tools/packages.txt") from None
    if result.returncode != 0:
        raise BuildError(f"{argv[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def made(path, make, *inputs, needs=()):
    """Any file. `make(target, *files of needs)` runs again only when one of `inputs` or `needs` changes."""
    return Asset(path, digest(path, *inputs, *(need.key for need in needs)), make, tuple(needs))


def copied(path, source):
    return Asset(path, digest(source), lambda target: target.write_bytes(source.read_bytes()), cached=False)


def text_file(path, text):
    if path.endswith((".csb", ".ssbp")):
        try:
            ElementTree.fromstring(text)
        except ElementTree.ParseError as error:
            raise BuildError(f"{path}: {error}") from None
    return Asset(path, digest(text), lambda target: target.write_bytes(text.encode()), cached=False, text=text)


def render(svg, target):
    """Draws SVG text into a PNG or JPEG file, by the target's suffix."""
    if target.suffix == ".jpg":
        png = run("rsvg-convert", "--unlimited", "--background-color=white", stdin=svg.encode())
        run("ffmpeg", "-v", "error", "-f", "png_pipe", "-i", "-", "-q:v", JPEG_QUALITY, "-y", target, stdin=png)
    else:
        target.write_bytes(run("rsvg-convert", "--unlimited", stdin=svg.encode()))


def rendered(path, svg):
    return Asset(path, digest(Path(path).suffix, svg), lambda target: render(svg, target))


def from_text(path, text):
    """The picture that the text draws when the path is a picture's, otherwise the text itself."""
    return rendered(path, text) if path.endswith((".png", ".jpg")) else text_file(path, text)


def template(path, source, **parameters):
    """A scene, animation or picture from the file `source` under assets/, with each ${name} filled in."""
    text = (ROOT / "assets" / source).read_text(encoding="utf-8")
    return from_text(path, string.Template(text).substitute(parameters))


def sheet(path, *patterns):
    return Sheet(path, patterns)
