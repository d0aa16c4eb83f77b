"""Finds the faults in content/ that the game would pass over in silence. Each comes with its file and row."""

import re
from datetime import datetime
from functools import cache

import fonts
from sources import FONTS

SCRIPTS = ("story_script_master", "story_script_short_master", "story_script_event_master")  # by story_type
SLOTS = ("left", "center", "right")

KEYS = {
    "banner_master": "banner_id", "character_level": "level", "character_master": "char_id",
    "character_message": "message_id", "character_mission": "char_id level", "character_words": "word_id",
    "constant_master": "key", "costume_master": "costume_id", "cutin_master": "cutin_id", "equip_level": "level",
    "equip_master": "equip_id", "equip_price": "level rarity", "event_master": "event_id",
    "expression_master": "expression_id", "food_character_favorite": "food_id char_id", "food_master": "food_id",
    "food_material": "food_id item_id", "gacha_box": "box_id serial_id", "gacha_master": "gacha_id",
    "grow_master": "grow_id", "item_master": "item_id", "login_bonus_master": "bonus_id",
    "mission_master": "mission_id", "mission_reward": "mission_id object_type object_id",
    "present_master": "present_id", "present_material": "present_id item_id", "quest_area": "area_id",
    "quest_chemistry": "char_id1 char_id2", "quest_master": "quest_id", "quest_report": "idx",
    "quest_reward": "quest_id object_type object_id", "shop_goods": "goods_id object_id", "shop_master": "goods_id",
    "skill_master": "skill_id", "story_master": "story_id", "tutorial_story": "tutorial_story_script_id",
    **dict.fromkeys(SCRIPTS, "story_script_id"),
    "login_bonus_reward": "bonus_id day object_type object_id", "start_kit": "object_type object_id object_num",
}

# A column whose name holds one of these words names a row of that table, or none by 0.
REFERENCES = {
    "char_id": "character_master", "good_chars": "character_master", "costume_id": "costume_master",
    "item_id": "item_master", "food_id": "food_master", "present_id": "present_master", "equip_id": "equip_master",
    "skill_id": "skill_master", "grow_id": "grow_master", "quest_id": "quest_master", "area_id": "quest_area",
    "mission_id": "mission_master", "story_id": "story_master", "goods_id": "shop_master", "box_id": "gacha_box",
    "bonus_id": "login_bonus_master",
}
OBJECT_TABLES = {1: "item_master", 2: "equip_master", 3: "food_master", 4: "costume_master", 5: "present_master",
                 10: "story_master", 11: "quest_master", 12: "grow_master"}
CONDITION_TABLES = {2: "item_master", 3: "food_master", 4: "equip_master", 5: "quest_master", 6: "gacha_master",
                    7: "character_master", 8: "present_master", 9: "present_master"}

FLAGS = ("is_shield", "recommend")
PLAIN_SECONDS = ("equip_master.", "gacha_master.", "event_master.", "present_master.use_")
FIXED_CONSTANTS = {"currency.foxtail": 10001, "currency.coin": 10002, "stroke.time": 1800, "tutorial.char_id": 1,
                   "tutorial.grow_id": 1}
OTHER_CONSTANTS = """navi.char_id grow.max.sec mailbox.count mailbox.period short.story.percent stroke.max stroke.coin
    tutorial.food_id tutorial.gacha.equip_id tutorial.mission_id local.push.comeback local.push.food local.push.quest
    local.push.arrival.char url.infomation url.help url.legal.info url.privacy.policy url.terms.android
    url.store.android default.username.1 share.message.1""".split()
TICKET, TICKET_TYPE, MATERIAL_TYPE, FIRST_CLOTHES_MATERIAL = 20001, 2, 3, 5000
CLOTHES_MATERIAL_EXP = 20  # Other materials give less.
EVENT_AREA, FOOD_OBJECT, BODY_SLOT, SKILL_FOR_ITEM = 2, 3, 3, 5
LONGEST_CELL = 5011
MARKS = ("0", "1", "2")  # a figure's emotion marks: none, sweat and shy


SHOWN = (".csb", ".ssbp", ".data")  # assets whose texts the game draws with its fonts


@cache
def _drawable():
    return set("\n").union(*map(fonts.characters, FONTS.values()))


def _spelling(content):
    """The bytes of each file: the game's reader knows only LF, and its fonts only so many characters."""
    known = _drawable()
    for file in (*content.files.values(), *content.pages):
        for number, text in enumerate(file.read_bytes().decode().removesuffix("\n").split("\n"), start=1):
            where = f"{content.name(file)}:{number}"
            if "\r" in text or "\ufeff" in text:
                yield where, "has a carriage return or a byte order mark"
            elif lacking := sorted(set(text) - known):
                yield where, f"no font has a glyph for {' '.join(lacking)}"


def _is_date(text):
    try:
        return 0 < datetime.strptime(text, "%Y-%m-%d %H:%M:%S").timestamp() < 2**31
    except ValueError:
        return False


def _cells(content):
    for table, columns in KEYS.items():
        seen = set()
        for row in content[table]:
            key = tuple(getattr(row, column) for column in columns.split())
            if key in seen or 0 in key or "" in key:
                yield row.where, f"the key ({columns}) is 0, empty or used twice"
            seen.add(key)
            for column, cell in row.cells.items():
                if len(cell.encode()) > LONGEST_CELL:
                    yield row.where, f"{column} is longer than the game reads, {LONGEST_CELL} bytes"
                elif column in FLAGS and cell not in ("0", "1"):
                    yield row.where, f"{column} must be 0 or 1"
                elif column.endswith(("_at", "_st")):
                    if f"{table}.{column}".startswith(PLAIN_SECONDS):
                        if not cell.isdigit():
                            yield row.where, f"{column} must be in Unix seconds"
                    elif cell and not _is_date(cell):
                        yield row.where, f"{column} must be a date before 2038, like 2026-01-31 00:00:00"


def _named_rows(table, row):
    """The (table, id) pairs that a row refers to."""
    cells = {row.key: row.cells["value"]} if table == "constant_master" else row.cells
    for column, cell in cells.items():
        for word, target in REFERENCES.items():
            if word in column:
                yield from ((target, int(number)) for number in re.findall(r"[1-9]\d*", cell))
    if "object_type" in cells:
        yield OBJECT_TABLES.get(row.object_type, f"object type {row.object_type}"), row.object_id
    if table == "mission_master" and row.condition_filter:
        yield CONDITION_TABLES.get(row.condition_type, f"condition type {row.condition_type}"), row.condition_filter
    if table == "skill_master" and row.effect_type == SKILL_FOR_ITEM:
        yield "item_master", row.effect_value1
    if table in ("character_mission", "character_message"):
        yield "character_level", row.level


def _references(content):
    ids = {table: set(content.column(table, columns.split()[0])) for table, columns in KEYS.items()}
    for table in KEYS:
        for row in content[table]:
            for target, number in _named_rows(table, row):
                if number not in ids.get(target, ()):
                    yield row.where, f"{target} has no row {number}"


def _pages(content):
    return {f"/web/{page.name}" for page in content.pages}


def _constants(content):
    rows = {row.key: row for row in content["constant_master"]}
    by_rarity = [f"rarity{rarity}.{name}" for rarity in set(content.column("equip_master", "rarity"))
                 for name in ("max.level", "upgrade.point", "upgrade.coin")]
    for key in sorted({*FIXED_CONSTANTS, *OTHER_CONSTANTS, *by_rarity} - rows.keys()):
        yield content.where("constant_master"), f"{key} is missing"
    for key, row in rows.items():
        if row.type != (1 if isinstance(row.value, int) else 2):
            yield row.where, "type must be 1 for a number and 2 for a text"
        elif row.value != FIXED_CONSTANTS.get(key, row.value):
            yield row.where, f"{key} must be {FIXED_CONSTANTS[key]}"
        elif key.endswith(".upgrade.coin") and row.value < 100:
            yield row.where, f"{key} is in hundredths: below 100 strengthening is free"
        elif key.startswith("url.") and key != "url.store.android" and row.value not in _pages(content):
            yield row.where, f"{key} must be the path of a page in content/web"


def _row_rules(content):
    items = set(content.column("item_master", "item_id"))
    fields = set(content.column("grow_master", "grow_id"))
    told = [set(content.column(table, "story_id")) for table in SCRIPTS]

    def lowest(table, column, cat):
        return min((getattr(row, column) for row in content[table] if row.char_id == cat), default=None)

    def marked(row, *columns):
        return all(mark in MARKS for column in columns for mark in row.cells[column].split(",") if mark)

    rules = (
        ("cutin_master", "emotion marks are 0, 1 and 2", lambda r: marked(r, "emotion_id")),
        *((table, "emotion marks are 0, 1 and 2", lambda r: marked(r, *(f"emotion_id_{at}" for at in SLOTS)))
          for table in SCRIPTS),
        ("item_master", f"{TICKET} is the one item of type {TICKET_TYPE}",
         lambda r: (r.type == TICKET_TYPE) == (r.item_id == TICKET)),
        ("item_master", f"clothes materials, and no others, have ids from {FIRST_CLOTHES_MATERIAL}",
         lambda r: r.type != MATERIAL_TYPE or (r.exp >= CLOTHES_MATERIAL_EXP) == (r.item_id >= FIRST_CLOTHES_MATERIAL)),
        ("item_master", "the atelier charges for every material, so each gives experience",
         lambda r: r.type != MATERIAL_TYPE or r.exp > 0),
        ("present_master", "an item has the same id", lambda r: r.present_id not in items),
        ("grow_master", "field ids count up from 1 without holes", lambda r: r.grow_id - 1 in fields | {0}),
        ("quest_master", "duration must be a multiple of 600", lambda r: r.duration > 0 and r.duration % 600 == 0),
        ("quest_master", "the tutorial's errand is in area 1", lambda r: r.quest_id != 1 or r.area_id == 1),
        ("shop_master", "a start needs an end", lambda r: r.end_at or not r.start_at),
        ("story_master", "a start needs an end", lambda r: r.end_at or not r.start_at),
        ("story_master", "a cat's first story must be a main story",
         lambda r: r.story_type == 0 or r.story_id != lowest("story_master", "story_id", r.char_id)),
        ("story_master", "has no lines in the script table of its type",
         lambda r: r.story_type in range(len(told)) and r.story_id in told[r.story_type]),
        ("character_master", "the default costume must be the cat's lowest",
         lambda r: r.costume_id == lowest("costume_master", "costume_id", r.char_id)),
        ("banner_master", "a link that is a path must be that of a page in content/web",
         lambda r: not r.link_url.startswith("/") or r.link_url in _pages(content)),
        ("gacha_master", "its box needs a recommended prize",
         lambda r: any(prize.recommend for prize in content["gacha_box"] if prize.box_id == r.box_id)),
    )
    for table, message, holds in rules:
        yield from ((row.where, message) for row in content[table] if not holds(row))


def _required_rows(content):
    cats = _garden_cats(content)
    required = (
        ("item_master", "item_id", [(10001,), (10002,), (TICKET,)]),
        ("quest_master", "quest_id", [(1,)]),
        ("tutorial_story", "tutorial_point", [(0,), (19,), (20,)]),
        ("story_master", "char_id", [(cat,) for cat in cats]),
        ("cutin_master", "char_id cutin_type time_type", [(cat, kind, 0) for cat in cats for kind in range(5)]),
        ("character_words", "char_id word_type", [(cat, kind) for cat in cats for kind in range(1, 7)]),
    )
    for table, columns, keys in required:
        present = set(zip(*(content.column(table, column) for column in columns.split())))
        for key in keys:
            if key not in present:
                yield content.where(table), "needs a row with " + ", ".join(map("{} {}".format, columns.split(), key))


def _garden_cats(content):
    navigator = content.constant("navi.char_id")
    return [cat for cat in content.column("character_master", "char_id") if cat != navigator]


def _thumbs(name):
    return [f"Img/Thumb/{size}/{name}.png" for size in "lms"]


def _numbered(pattern, *numbers):
    return [pattern % number for number in numbers if number > 0]


def _faces(*figures):
    return [f"Img/Cat/Human/{cat:02}/base_{expression:02}_00.png" for cat, expression in figures if cat > 0]


def _dressed(*figures):
    return [f"Img/Cat/Human/{cat:02}/base_{costume:02}_body.png" for cat, costume in figures if cat > 0 and costume > 0]


def _worn(piece):
    stem = f"Anim/equip/{piece.group_id}_{piece.type}_{piece.equip_id}"
    return [f"{stem}_{part}.png" for part in (1, 2, 3)] if piece.type == BODY_SLOT else [f"{stem}.png"]


def _file_rules(content):
    """For each kind of file, the tables whose rows ask for it and the paths that a row asks for."""
    cats, navigator = _garden_cats(content), content.constant("navi.char_id")
    pictured_goods = {row.goods_id for row in content["shop_goods"] if row.object_type != FOOD_OBJECT}
    groups = {row.equip_id: row.group_id for row in content["equip_master"]}
    talks, voice = (*SCRIPTS, "tutorial_story"), "Sound/Voice/%d.ogg"
    return (
        (["item_master"],
         lambda r: _thumbs(f"material/mtrl_{r.item_id}" if r.type == MATERIAL_TYPE else r.item_id)),
        (["food_master"], lambda r: _thumbs(f"food/food_{r.food_id}")),
        (["present_master"], lambda r: _thumbs(f"present/prsnt_{r.present_id}")),
        (["equip_master"], lambda r: _thumbs(f"equip/{r.group_id}_{r.equip_id}_{r.type}")),
        (["equip_master"], _worn),
        (["character_master"], lambda r: [f"Img/Cat/Thumb/img_cat_{r.char_id}.png"]),
        (["character_master"], lambda r: [f"Img/Cutin/bg_cutin_{r.char_id}.png"]),
        (["costume_master"], lambda r: _thumbs(f"costume/{r.costume_id}") if r.char_id in cats else []),
        (["character_master"], lambda r: [f"Scene/Character/StandChara{r.char_id}Node.csb"]),
        (["costume_master"],
         lambda r: [f"Img/Cat/Human/{r.char_id:02}/base_{r.costume_id:02}_{part}.png" for part in ("body", "hair")]),
        (["cutin_master"], lambda r: _faces((r.char_id, r.expression_id))),
        (["cutin_master"], lambda r: _dressed((r.char_id, r.costume_id))),
        (["tutorial_story"], lambda r: _faces((navigator or 0, r.expression_id))),
        (SCRIPTS,
         lambda r: _faces(*((getattr(r, f"char_id_{at}"), getattr(r, f"expression_id_{at}")) for at in SLOTS))),
        (SCRIPTS,
         lambda r: _dressed(*((getattr(r, f"char_id_{at}"), getattr(r, f"costume_id_{at}")) for at in SLOTS))),
        (SCRIPTS, lambda r: filter(None, (r.cells[f"img_{at}"] for at in SLOTS))),
        (talks, lambda r: _numbered("Img/Story/Bg/%d.jpg", r.bg_id)),
        (SCRIPTS, lambda r: _numbered("Img/Story/Still/%d.jpg", r.still_id)),
        (["grow_master"], lambda r: [f"Scene/Home/Grow/Field{r.grow_id}Node.csb",
                                              *(f"Img/Thumb/{size}/grow/{r.grow_id}.png" for size in "ls")]),
        (["quest_master"],
         lambda r: [f"Img/Thumb/{size}/quest/{r.area_id}-{r.quest_id}.png" for size in "ls"]),
        (["quest_area"], lambda r: [f"Img/Quest/{r.area_id}.jpg"]),
        (["quest_area"],
         lambda r: [f"Img/Quest/img_area_{'event' if r.type == EVENT_AREA else r.area_id}.png"]),
        (["shop_master"],
         lambda r: [f"Img/Shop/Goods/{size}/{r.goods_id}.png" for size in "lm" if r.goods_id in pictured_goods]),
        (["gacha_box"],
         lambda r: _numbered("Img/Gacha/img_total_sense_%d.png", groups.get(r.object_id, 0) if r.recommend else 0)),
        (["banner_master"], lambda r: [r.image_path_l, r.image_path_m]),
        (SCRIPTS, lambda r: _numbered("Sound/Bgm/bgm%02d.ogg", r.sound_bgm_id)),
        (SCRIPTS, lambda r: _numbered("Sound/Se/se%02d.ogg", r.sound_se_id)),
        (talks, lambda r: _numbered(voice, r.sound_voice_id)),
        (["cutin_master"], lambda r: _numbered(voice, r.voice_id)),
        (["character_master"],
         lambda r: _numbered(voice, r.list_voice_id1, r.list_voice_id2, r.list_voice_id3)),
    )


def _files(content, paths):
    for tables, wanted in _file_rules(content):
        for row in (row for table in tables for row in content[table]):
            yield from ((row.where, f"{path} does not exist") for path in wanted(row) if path not in paths)


def _links(content, paths):
    """What the pages show or link to on the site: the other pages and the pictures served beside them."""
    served = _pages(content) | {f"/{path}" for path in paths if path.startswith("web/")}
    for page in (*content.pages, content.folder / "web/layout.html.in"):
        for number, text in enumerate(page.read_text(encoding="utf-8").split("\n"), start=1):
            for link in re.findall(r'(?:src="|href="|url\()(/[^"#?)]*)', text):
                if link not in served:
                    yield f"{content.name(page)}:{number}", f"{link} does not exist"


def undrawable(assets):
    """One line for each line of a scene file, animation or canned answer that uses a character that no font has."""
    for asset in (asset for asset in assets if asset.path.endswith(SHOWN)):
        for number, text in enumerate(asset.text.split("\n"), start=1):
            if lacking := sorted(character for character in set(text) - _drawable() if not character.isascii()):
                yield f"{asset.path}:{number}: no font has a glyph for {' '.join(lacking)}"


def faults(content, paths):
    """One line for each fault, given the paths of all assets."""
    found = [fault for check in (_spelling, _cells, _references, _constants, _row_rules, _required_rows)
             for fault in check(content)]
    return [f"{where}: {message}" for where, message in (*found, *_files(content, paths), *_links(content, paths))]
