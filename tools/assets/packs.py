"""Decides how each asset reaches the player: with the app, or in which download."""

import posixpath
import re

from sources import matches

# What the splash, title and download screens and the common popups need before anything is downloaded.
APP = (
    "Fonts/*", "Movie/*", "Tutorial/*",
    "Scene/SplashScene.csb", "Scene/Style*", "Scene/Common/*", "Scene/Title/*", "Scene/Download/*", "Scene/Movie/*",
    "Scene/Infomation/*", "Scene/Menu/*", "Scene/Option/*",
    "Img/Common/*", "Img/Splash/*", "Img/Title/*", "Img/Download/*", "Img/Menu/*", "Img/Option/*",
    "Anim/title/*", "Anim/loading/*", "Anim/dl_cat/*", "Anim/cat_parts/1/*",
    "Sound/Se/*", "Sound/Bgm/bgm01.ogg", "Sound/Voice/*0000.ogg", "Sound/Voice/991022.ogg",
)

# Everything else is in the first of these that matches.
PACKS = {
    "res_sound": ("Sound/*",),
    "res_story": ("Img/Story/*", "Scene/Story/*"),
    "res_cats": ("Anim/cat*", "Anim/equip/*", "Img/Cat/*", "Scene/Character/*"),
    "res_screens": ("*",),
}

# The tutorial's two packs repeat files of the others, because a player who takes over an account never fetches them.
# The first is for the navigator's welcome; the second has all but what the tutorial cannot reach.
WELCOME = ("Scene/Tutorial/*", "Scene/Character/*", "Img/Tutorial/*", "Img/Cat/Human/1000/*",
           "Img/Story/Bg/1.jpg", "Sound/Voice/99*")
AFTER_TUTORIAL = ("Img/Story/Still/*", "Img/InitNavi/*", "Scene/Debug/*")


def named_by(asset, assets):
    """The assets whose paths a scene or animation quotes, from the top or from its own folder."""
    for name in re.findall(r'"([^"<>]+\.\w+)"', asset.text):
        for path in (name, posixpath.normpath(posixpath.join(posixpath.dirname(asset.path), name))):
            if path in assets:
                yield path


def _with_what_they_name(patterns, assets):
    chosen, waiting = set(), [path for path in assets if matches(path, patterns)]
    while waiting:
        path = waiting.pop()
        if path not in chosen:
            chosen.add(path)
            waiting.extend(named_by(assets[path], assets))
    return chosen


def divide(assets):
    """The paths that ship with the app, and the paths of each pack by its name."""
    shipped = _with_what_they_name(APP, assets)
    rest = sorted(assets.keys() - shipped)
    packs = {name: [] for name in PACKS}
    for path in rest:
        packs[next(name for name, patterns in PACKS.items() if matches(path, patterns))].append(path)
    packs["res_tutorial1"] = sorted(_with_what_they_name(WELCOME, assets) - shipped)
    packs["res_tutorial2"] = [path for path in rest if not matches(path, AFTER_TUTORIAL)]
    return sorted(shipped), packs
