#!/usr/bin/env python3
"""Runs the real program on a virtual X display, with a real pointer. Usage: window_test.py PROGRAM"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
GALLERY = ("--scene-file", "Scene/Debug/KitGallery.csb")
CHECK_MARK = (464, 306)  # in the gallery, from the top left of 1334 x 750
# In a window of half that size. One spot lies on the start button, the consent, the talk and the registration's button.
ONWARD = (333, 260)
SKY, MOON, FIELD = (420, 60), (340, 33), (578, 241)
PATIENCE = 300


def is_green(red, green, blue):
    return green > red + 30 and green > blue + 30


def is_night(red, green, blue):
    return green + 25 < blue < 170 and red + 25 < blue


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        unset = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR")
        self.env = {key: value for key, value in os.environ.items() if key not in unset}
        self.env.update(XDG_DATA_HOME=str(self.folder), XDG_RUNTIME_DIR=str(self.folder), ALSOFT_DRIVERS="null",
                        SDL_AUDIODRIVER="dummy")

    def spawn(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", "1334x750x24", "-fbdir", self.folder,
                            "-nocursor", "-noreset", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.check_output(command, env=self.env, text=True, timeout=PATIENCE).strip()

    def pixel(self, x, y):
        screen = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">20I", screen[:80])
        start = header[0] + 12 * header[19] + y * header[12] + 4 * x
        return tuple(screen[start:start + 3])[::-1]

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.05)

    def click_until(self, spot, what, condition):
        """A slow game misses clicks while it is busy, so the spot must be one where a click too many does no harm."""
        def click_and_look():
            self.xdotool("mousemove", *spot, "click", 1, "sleep", 0.3)
            return condition()

        self.wait_for(what, click_and_look)

    def test_a_new_player_clicks_from_the_title_to_the_first_harvest(self):
        # On a machine without a sound card.
        self.env.update(ALSOFT_DRIVERS="none", SDL_AUDIODRIVER="none")
        self.start_display()
        game = self.spawn(PROGRAM)
        self.wait_for("the first frame", lambda: any(self.pixel(1000, 600)))
        self.xdotool("search", "--name", "Mewlark", "windowmove", 0, 0, "windowsize", 667, 375)

        def sees_the_moon():
            self.assertIsNone(game.poll(), "the game has ended")
            return is_night(*self.pixel(*SKY)) and min(self.pixel(*MOON)) > 150

        self.click_until(ONWARD, "the garden by night", sees_the_moon)
        self.click_until(FIELD, "the navigator to dim the garden and praise the harvest", lambda: not sees_the_moon())

        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_click_reaches_a_widget_in_a_resized_window(self):
        self.start_display()
        game = self.spawn(PROGRAM, *GALLERY)
        self.wait_for("the check mark", lambda: is_green(*self.pixel(*CHECK_MARK)))
        window = self.xdotool("search", "--name", "Mewlark")

        self.xdotool("windowmove", window, 0, 0, "windowsize", window, 667, 575)
        mark = (CHECK_MARK[0] // 2, CHECK_MARK[1] // 2 + 100)
        self.wait_for("the letter box", lambda: self.pixel(300, 50) == (0, 0, 0) and is_green(*self.pixel(*mark)))
        self.xdotool("mousemove", *mark, "click", 1)
        self.wait_for("the mark to go", lambda: not is_green(*self.pixel(*mark)))

        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_hidden_game_idles_and_still_closes_cleanly(self):
        self.start_display()
        game = self.spawn(PROGRAM)
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "Mewlark", "windowunmap")

        def wakeups():
            return Path(f"/proc/{game.pid}/status").read_text().split("voluntary_ctxt_switches:")[1]

        def is_idle():
            before = wakeups()
            time.sleep(0.5)
            return wakeups() == before

        self.wait_for("the game to sleep", is_idle)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertTrue((self.folder / "mewlark" / "neko2.zip").exists(), "the time of leaving is saved")

    def assert_says_why(self, arguments, reason):
        run = subprocess.run([PROGRAM, *arguments], env=self.env, text=True, capture_output=True, timeout=PATIENCE)
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.stderr, rf"\Amewlark: .*{reason}.*\n\Z")

    def test_a_run_that_cannot_start_says_why_in_one_line(self):
        cases = [((), "no display"), (("--assets", self.folder), "assets are missing"),
                 (("--settings", self.folder / "none.json"), "none.json")]
        for arguments, reason in cases:
            with self.subTest(reason):
                self.assert_says_why(arguments, reason)

        self.start_display()
        self.env["SDL_VIDEO_EGL_DRIVER"] = str(self.folder / "none.so")
        self.assert_says_why((), "OpenGL ES 2 is not available")


if __name__ == "__main__":
    unittest.main()
