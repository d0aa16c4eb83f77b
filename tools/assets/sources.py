"""Finds every asset that assets/ describes."""

import importlib
import sys
from fnmatch import fnmatchcase
from pathlib import Path

from recipes import ROOT, BuildError, Sheet, copied, from_text
from sheets import sheet_files

ASSETS = ROOT / "assets"
FONTS = {
    "Fonts/TT_Skip-B.ttf": Path("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"),
    "Fonts/Fallback.ttf": Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
}
# Which files are sources, the ending they lose and the ending they get. The first match holds.
CONVERSIONS = (
    ("*.jpg.svg", ".svg", ""),
    ("*.svg", ".svg", ".png"),
    ("Scene/*.xml", ".xml", ".csb"),
    ("Anim/*.xml", ".xml", ".ssbp"),
    ("Tutorial/*.data", "", ""),
)


def matches(path, patterns):
    """Whether a path fits one of the shell patterns, in which * also crosses folders."""
    return any(fnmatchcase(path, pattern) for pattern in patterns)


def _files():
    for path, font in FONTS.items():
        if not font.exists():
            raise BuildError(f"{font} is not installed: see tools/packages.txt")
        yield copied(path, font), font.name
    for file in sorted(ASSETS.rglob("*.*")):
        name = file.relative_to(ASSETS).as_posix()
        for pattern, old, new in CONVERSIONS:
            if fnmatchcase(name, pattern):
                yield from_text(name.removesuffix(old) + new, file.read_text(encoding="utf-8")), f"assets/{name}"
                break


def _generated(content):
    sys.path.append(str(ASSETS))
    for file in sorted(ASSETS.glob("*/*.py")):
        module = importlib.import_module(f"{file.parent.name}.{file.stem}")
        if hasattr(module, "assets"):
            for recipe in module.assets(content):
                yield recipe, file.relative_to(ROOT)


def collect(content):
    """Every asset, by its path under res/."""
    found, origins = {}, {}
    for recipe, origin in (*_files(), *_generated(content)):
        if recipe.path in found:
            raise BuildError(f"{recipe.path} is made by both {origins[recipe.path]} and {origin}")
        found[recipe.path], origins[recipe.path] = recipe, origin
    pictures = sorted(path for path in found if path.endswith(".png"))
    for sheet in [recipe for recipe in found.values() if isinstance(recipe, Sheet)]:
        frames = [found[path] for path in pictures if matches(path, sheet.patterns)]
        found.update((asset.path, asset) for asset in sheet_files(sheet.path, frames))
    return found
