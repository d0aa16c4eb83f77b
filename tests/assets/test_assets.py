"""The asset build and its content check, run on a spoilable copy of content/."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

import build
import check
from content import Content
from draw import flat, picture, rect
from recipes import ROOT, BuildError, run, text_file
from sheets import png_size, sheet_files
from sources import collect

# The cache that the build filled; a test that builds every asset would take minutes without it.
BUILT_CACHE = os.environ.get("MEWLARK_ASSET_CACHE", "")
DRIVER = os.environ.get("MEWLARK_DRIVE")


class ContentCopy(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, MEWLARK_ASSET_CACHE=str(self.folder / "cache")))
        self.restore()

    def restore(self):
        shutil.copytree(ROOT / "content", self.folder / "content", dirs_exist_ok=True)

    def content(self):
        return Content(self.folder / "content")

    def edit(self, table, line, column, value):
        """Replaces one cell, which must come before any quoted one."""
        file = self.content().files[table]
        rows = [text.split(",") for text in file.read_text(encoding="utf-8").split("\n")]
        rows[line - 1][rows[0].index(column)] = value
        file.write_bytes("\n".join(map(",".join, rows)).encode())


class CheckTest(ContentCopy):
    @classmethod
    def setUpClass(cls):
        cls.assets = collect(Content(ROOT / "content"))
        cls.paths = set(cls.assets)

    def report(self, paths=None):
        try:
            return "\n".join(check.faults(self.content(), paths or self.paths))
        except BuildError as error:
            return str(error)

    def test_the_sample_content_is_sound(self):
        self.assertEqual(self.report(), "")
        self.assertEqual(list(check.undrawable(self.assets.values())), [])

    def test_a_scene_that_shows_what_no_font_draws_is_reported_with_its_line(self):
        scene = text_file("Scene/Sample.csb", '<scene>\n  <text text="ねこ\U0001f41f" color="#453019"/>\n</scene>')
        self.assertEqual(list(check.undrawable([scene])), ["Scene/Sample.csb:2: no font has a glyph for \U0001f41f"])

    def test_a_spoiled_cell_is_reported_with_its_file_and_row(self):
        cases = (
            ("food_material", 3, "item_id", "999", "item_master has no row 999"),
            ("gacha_box", 2, "object_id", "999", "equip_master has no row 999"),
            ("gacha_box", 2, "object_type", "7", "object type 7"),
            ("mission_master", 2, "condition_filter", "301", "item_master has no row 301"),
            ("story_script_master", 4, "char_id_left", "77", "character_master has no row 77"),
            ("quest_master", 2, "good_chars", '"[1,77]"', "character_master has no row 77"),
            ("login_bonus_reward", 3, "object_id", "99", "food_master has no row 99"),
            ("banner_master", 2, "link_url", "/web/none.html", "a link that is a path"),
            ("banner_master", 2, "image_path_l", "Img/none.png", "Img/none.png does not exist"),
            ("food_master", 5, "name", "おさかな\U0001f41f", "no font has a glyph"),
            ("food_master", 5, "use_start_st", "\r", "has a carriage return"),
            ("food_master", 1, "use_start_st", "use_start_st\ufeff", "has a carriage return or a byte order mark"),
            ("food_master", 5, "name", "a,b", "10 cells under 9 columns"),
            ("food_master", 3, "name", '"ねこ\nまんま"', "a line break in a cell must be written as"),
            ("food_master", 2, "food_id", "\n1", "is blank"),
            ("food_master", 3, "food_id", "1", "the key"),
            ("food_master", 3, "description", "にゃ" * 900, "description is longer than the game reads"),
            ("tutorial_story", 2, "is_shield", "", "is_shield must be 0 or 1"),
            ("banner_master", 2, "end_at", "2114380799", "end_at must be a date"),
            ("gacha_master", 2, "end_at", "2030-01-01 00:00:00", "end_at must be in Unix seconds"),
            ("item_master", 2, "type", "2", "20001 is the one item"),
            ("present_master", 2, "present_id", "101", "an item has the same id"),
            ("grow_master", 5, "grow_id", "6", "field ids"),
            ("quest_master", 3, "duration", "900", "duration must be"),
            ("shop_master", 2, "start_at", "2026-01-01 00:00:00", "a start needs an end"),
            ("story_master", 2, "story_type", "1", "a cat's first story"),
            ("character_master", 2, "costume_id", "12", "the default costume"),
            ("constant_master", 2, "value", "10003", "currency.coin must be 10002"),
            ("cutin_master", 2, "emotion_id", '"1,3"', "emotion marks are 0, 1 and 2"),
            ("story_script_event_master", 3, "costume_id_center", "21", "Img/Cat/Human/01/base_21_body.png does not"),
        )
        for table, line, column, value, message in cases:
            with self.subTest(message):
                self.restore()
                self.edit(table, line, column, value)
                self.assertIn(f"/{table}.csv:{line}: {message}", self.report())

    def test_a_missing_row_is_reported_with_its_file(self):
        self.edit("cutin_master", 2, "time_type", "2")
        self.edit("constant_master", 2, "key", "renamed")
        report = self.report()
        self.assertIn("cutin_master.csv: needs a row with char_id 1, cutin_type 0, time_type 0", report)
        self.assertIn("constant_master.csv: currency.coin is missing", report)

    def test_a_lost_picture_or_sound_is_laid_to_the_row_that_asks_for_it(self):
        lost = {"Img/Thumb/m/food/food_2.png": "food_master.csv:3", "Sound/Voice/10010.ogg": "character_master.csv:2",
                "Anim/equip/1_3_1013_2.png": "equip_master.csv:4", "Img/Story/Bg/1.jpg": "tutorial_story.csv:2"}
        report = self.report(self.paths - lost.keys())
        for path, where in lost.items():
            self.assertIn(f"{where}: {path} does not exist", report)

    def test_a_page_that_shows_or_links_to_what_is_not_on_the_site_is_reported_with_its_line(self):
        page = self.folder / "content/web/news.html"
        page.write_text(page.read_text(encoding="utf-8").replace("/web/help.html", "/web/rules.html"), encoding="utf-8")
        report = self.report(self.paths - {"web/festival.png"})
        self.assertIn("content/web/news.html:2: /web/festival.png does not exist", report)
        self.assertIn("content/web/news.html:12: /web/rules.html does not exist", report)


def block(path, width, height, colour):
    return picture(path, width, height, flat(rect(0, 0, width, height, colour)))


class BuildTest(ContentCopy):
    def build(self, *assets):
        """Builds the given assets and returns the versions of all downloads."""
        self.out = self.folder / "out"
        for outputs in build.plan(self.content(), {asset.path: asset for asset in assets}, self.out):
            build.install(outputs, {}, self.out)
        masters, packs = (json.loads((self.out / f"served/{n}.json").read_text()) for n in ("version", "resource"))
        return masters["master"] | packs["resource"]

    def entries(self, pack):
        with zipfile.ZipFile(self.out / f"served/res/{pack}.zip") as archive:
            return archive.namelist()

    def test_only_the_versions_of_what_was_edited_change(self):
        before = self.build(block("Img/Story/Still/1.jpg", 8, 8, "#ff0000"))
        self.edit("food_master", 2, "cost", "21")
        after = self.build(block("Img/Story/Still/1.jpg", 8, 8, "#00ff00"))
        self.assertEqual({name for name in before if before[name] != after[name]}, {"food_master", "res_story"})

        with zipfile.ZipFile(self.out / "served/m/food_master.bin") as archive:
            self.assertRaises(RuntimeError, archive.read, "food_master.csv")
            table = archive.read("food_master.csv", self.content().settings["master_zip_password"].encode())
        self.assertEqual(table, self.content().files["food_master"].read_bytes())

    def test_the_title_ships_with_what_it_names_and_the_rest_is_downloaded(self):
        self.build(text_file("Scene/Title/TitleScene.csb", '<sprite image="Img/Home/sky.png"/>'),
                   block("Img/Home/sky.png", 4, 4, "#0000ff"), block("Img/Home/lawn.png", 4, 4, "#00ff00"))
        self.assertEqual({file.name for file in (self.out / "res").rglob("*.*")}, {"TitleScene.csb", "sky.png"})
        for pack in ("res_screens", "res_tutorial2"):
            self.assertEqual(self.entries(pack), ["res/", "res/Img/Home/lawn.png"])

    def test_sheet_frames_lie_where_the_list_says_with_their_edges_repeated(self):
        frames = {"a.png": (200, 30, "#ff0000"), "b.png": (100, 90, "#00ff00"), "c.png": (3, 3, "#0000ff")}
        self.build(*sheet_files("Img/Sheet.plist", [block(path, *frame) for path, frame in frames.items()]))
        sheet = ElementTree.parse(self.out / "all/res/Img/Sheet.plist").getroot()
        image = self.out / "all/res/Img" / sheet.get("image")
        pixels = run("ffmpeg", "-v", "error", "-i", image, "-f", "rawvideo", "-pix_fmt", "rgba", "-")
        stride = 4 * png_size(image)[0]
        self.assertEqual([frame.get("name") for frame in sheet], list(frames))
        for frame, (width, height, colour) in zip(sheet, frames.values()):
            x, y, w, h = (int(frame.get(name)) for name in "xywh")
            self.assertEqual((w, h), (width, height))
            rows = {pixels[row * stride + 4 * (x - 1):][:4 * (w + 2)] for row in range(y - 1, y + h + 1)}
            self.assertEqual(rows, {bytes.fromhex(colour[1:] + "ff") * (w + 2)})


@unittest.skipUnless(DRIVER, "MEWLARK_DRIVE names no mewlark-drive")
class UpdateTest(ContentCopy):
    """A game that runs against the build's own server, while the content under it is edited and built again."""

    def build_everything(self):
        """Builds all but the packs and what ships with the app, since the game finds every asset in all/."""
        content, installed = self.content(), getattr(self, "installed", {})
        with mock.patch.dict(os.environ, MEWLARK_ASSET_CACHE=BUILT_CACHE):
            rounds = [{path: asset for path, asset in outputs.items() if not path.startswith(("res/", "served/res/"))}
                      for outputs in build.plan(content, collect(content), self.folder / "out")]
            for outputs in rounds:
                build.install(outputs, installed, self.folder / "out")
        self.installed = {path: asset.key for outputs in rounds for path, asset in outputs.items()}

    def play(self, *commands):
        """Runs the commands and waits until the game has done them, or has failed."""
        self.game.stdin.write("\n".join((*commands, "tree", "tree", "")))
        self.game.stdin.flush()
        heard, trees = [], 0
        while trees < 2 and (line := self.game.stdout.readline()):
            heard.append(line)
            trees += "touchEffectNode" in line
        self.assertEqual(trees, 2, "".join(heard))

    def test_an_edited_table_reaches_a_game_that_is_running(self):
        self.build_everything()
        self.game = self.enterContext(subprocess.Popen(
            [DRIVER, "--player", "returning", "--assets", self.folder / "out", "--shots", self.folder, "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True))
        self.play("tap btnAnimation", "tap btnShop", "expect cell0 にんじんカリカリ", "tap btnClose")

        self.edit("shop_master", 2, "name", "にんじんサクサク")
        self.build_everything()
        # The next answer tells of new tables; the shop itself asks the server nothing.
        self.play("goto HOME", "tap btnAnimation", "tap btnShop", "expect cell0 にんじんサクサク")
        self.game.stdin.close()
        self.assertEqual(self.game.wait(), 0, self.game.stdout.read())


if __name__ == "__main__":
    unittest.main()
