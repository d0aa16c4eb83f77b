"""The pictures of the UI kit. Those that get stretched keep their corners within the outer thirds."""

from draw import (BLUE, CORAL, CREAM, GOLD, GREY, HONEY, HONEY_LIGHT, INK, LAWN, LEAF, LEAF_LIGHT, LILAC, MILK, PINK,
                  RED, SAND, SKY, SOIL, STONE, STRAW, WHITE, WOOD, WOOD_LIGHT, at, circle, clipped, darker, ellipse,
                  flat, gradient, group, heart, lighter, line, mirrored, path, paw, picture, rect, star, tube)

HONEY_FILL = gradient(HONEY_LIGHT, HONEY)
CREAM_FILL = gradient(MILK, "#fbe8bd")
GREEN_FILL = gradient("#a5d97f", "#5fab57")
RED_FILL = gradient("#f9937e", "#e25340")
BLUE_FILL = gradient("#9fd8f3", "#58a6d8")
FILLS = {"honey": HONEY_FILL, "cream": CREAM_FILL, "green": GREEN_FILL, "red": RED_FILL, "blue": BLUE_FILL}
STITCH = {"stroke": SAND, "stroke_width": 2.5, "stroke_dasharray": "6 6"}
THUMB_SIDES = {"l": 152, "m": 104, "s": 72}
RARITY_COLOURS = (WOOD_LIGHT, LEAF_LIGHT, SKY, LILAC, GOLD)


def common(name, width, height, *shapes):
    return picture(f"Img/Common/{name}.png", width, height, shapes)


def centred(name, width, height, *shapes):
    return picture(f"Img/Common/{name}.png", width, height, shapes, view=(-width / 2, -height / 2, width, height))


def box(width, height, fill, r, inset=2, **attributes):
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, fill, r, **attributes)


def shine(d, width=6):
    return line(d, WHITE, width, opacity=0.5)


def sign(d, width=7):
    """A white symbol with a thin outline, for the face of a coloured button."""
    return line(d, INK, width + 6) + line(d, WHITE, width)


def disc(r, fill):
    return circle(0, 2, r, INK) + circle(0, -2, r, fill)


def buttons():
    for name, fill in FILLS.items():
        yield common(f"btn_{name}", 144, 84, rect(2, 8, 140, 74, INK, 37), rect(2, 2, 140, 73, fill, 36.5),
                     shine("M40 15h64"))
    yield common("btn_disabled", 144, 84, rect(2, 5, 140, 73, "#ddd3c1", 36.5, stroke="#a99b84"))
    yield centred("btn_round", 104, 104, flat(circle(0, 4, 47, INK, opacity=0.3)), circle(0, -2, 46, CREAM),
                  circle(0, -2, 38, "none", **STITCH))
    yield common("btn_square", 96, 96, rect(2, 8, 92, 86, INK, 20), rect(2, 2, 92, 86, CREAM_FILL, 20))
    yield centred("btn_close", 76, 76, disc(33, RED_FILL), sign("M-11-13l22 22M11-13l-22 22"))
    yield centred("btn_back", 92, 92, disc(41, GREEN_FILL), shine("M-27-17a31 31 0 0118-15", 5),
                  path("M-23-8l19-16v10c30-2 34 34 2 36h-8v-11h6c14 0 14-14 0-13v10z", WHITE, stroke_width=3))
    yield centred("btn_plus", 68, 68, disc(29, GREEN_FILL), sign("M-13-2h26M0-15v26"))
    yield centred("btn_minus", 68, 68, disc(29, BLUE_FILL), sign("M-13-2h26"))
    arrow = "M-20-26q0-12 10-5l31 25q7 6 0 12l-31 25q-10 7-10-5z"
    for side, flip in (("right", False), ("left", True)):
        yield centred(f"btn_arrow_{side}", 60, 84, at(0, 3, path(arrow, INK), flip=flip),
                      at(0, -2, path(arrow, HONEY_FILL), shine("M-11-20l14 11", 5), flip=flip))
    yield centred("btn_carousel_on", 28, 28, circle(0, 0, 10, HONEY_FILL, stroke_width=3))
    yield centred("btn_carousel_off", 28, 28, circle(0, 0, 7, CREAM, stroke_width=3))
    yield centred("btn_check_box", 56, 56, rect(-21, -21, 42, 42, WHITE, 10))
    yield centred("btn_check_mark", 56, 56, tube("M-13-2l11 12 21-28", LEAF, 7))
    yield centred("btn_knob", 56, 56, disc(23, HONEY_FILL), paw(0, -1, 0.75))
    tab = "M2 62V24q0-22 22-22h72q22 0 22 22v38z"
    yield common("bg_tab_on", 120, 64, path(tab, HONEY_FILL), shine("M24 12h72", 5))
    yield common("bg_tab_off", 120, 64, path(tab, gradient("#d9bd8b", "#bf9c66")))


def frames():
    yield common("default", 6, 6)
    yield common("img_white", 12, 12, flat(rect(0, 0, 12, 12, WHITE)))
    yield common("frame_panel", 96, 96, box(96, 96, CREAM, 24), box(96, 96, "none", 17, 10, stroke=SAND, stroke_width=2))
    yield common("frame_card", 66, 66, box(66, 66, WHITE, 16, stroke=SAND, stroke_width=3))
    yield common("frame_well", 66, 66, box(66, 66, "#f3e2b8", 16, stroke=SAND, stroke_width=3))
    yield common("frame_wood", 78, 78, box(78, 78, WOOD, 20), box(78, 78, SOIL, 14, 9, stroke=darker(SOIL), stroke_width=2))
    yield common("frame_shade", 66, 66, flat(box(66, 66, INK, 18, 0, opacity=0.72)))
    yield common("frame_plate", 96, 56, box(96, 56, CREAM, 26))
    yield common("frame_chip", 72, 40, flat(box(72, 40, WHITE, 20, 0)))
    yield common("frame_badge", 66, 40, box(66, 40, RED, 18, stroke=WHITE, stroke_width=3))
    yield common("frame_field", 60, 60, box(60, 60, WHITE, 14, stroke_width=3), line("M17 8h26", STONE, 5))
    yield common("frame_balloon", 84, 84, box(84, 84, WHITE, 24, stroke_width=3.5))
    yield common("frame_balloon_tail", 36, 30, flat(path("M7 0h22v6L12 26 7 6z", WHITE)),
                 line("M3 6h4l5 20L29 6h4", width=3.5))
    yield common("frame_select", 72, 72, box(72, 72, "none", 17, 5, stroke_width=10),
                 box(72, 72, "none", 17, 5, stroke=GOLD, stroke_width=5))
    yield common("frame_line", 24, 4, line("M2 2h20", SAND, 3))
    for number, fill in ((1, "#fffdf4"), (2, "#fcefcf")):
        yield common(f"inner_frame_line{number}", 24, 24, flat(rect(0, 0, 24, 24, fill), rect(0, 22, 24, 2, "#ecd6a6")))
    yield common("scroll_thumb", 15, 15, flat(box(15, 15, WHITE, 5, 0)))
    yield common("scroll_bg", 18, 36, flat(box(18, 36, WOOD, 8, 1)))


def popup():
    yield common("Popup/frame", 168, 168, flat(rect(2, 12, 164, 156, INK, 42, opacity=0.35)),
                 rect(2, 2, 164, 158, WOOD_LIGHT, 40), rect(7, 7, 154, 148, "none", 35, stroke=lighter(WOOD_LIGHT), stroke_width=3),
                 rect(16, 16, 136, 130, CREAM, 27, stroke_width=3))
    tail = path("M58 24H4l16 24L4 72h54z", darker(LEAF)) + path("M36 62l22 10V62z", INK)
    yield common("Popup/ribbon", 240, 76, mirrored(tail, x=120), rect(36, 2, 168, 60, GREEN_FILL, 12), shine("M52 11h136", 4))
    yield centred("Popup/stars", 96, 84, at(-14, -6, star(0, 0, 28), rotate=-14),
                  at(28, 20, star(0, 0, 15, PINK, stroke_width=3), rotate=18), star(28, -26, 9, WHITE, 4, 0.4, stroke_width=2.5))
    ear = path("M-44-6l-3-38q2-5 7-2l28 19z", "#f7b261") + flat(path("M-39-20l-2-17 15 10z", PINK))
    cheek = flat(ellipse(-21, 4, 5, 7, INK), circle(-22, 1, 2.2, WHITE), ellipse(-33, 16, 7, 4, PINK))
    foot = rect(-58, 22, 30, 24, MILK, 12) + line("M-47 38v7M-39 38v7", width=2.5)
    yield centred("Popup/cat", 128, 100, mirrored(ear), path("M-48 32c-12-78 108-78 96 0z", "#f7b261"),
                  line("M-11-22v11M0-24v14M11-22v11", "#d4803a", 5), flat(ellipse(0, 20, 17, 10, MILK), path("M-4 10h8l-4 5z", CORAL)),
                  line("M-10 19q5 6 10-2q5 8 10 2", width=2.5), mirrored(cheek, foot))


def bars():
    yield common("bar_track", 72, 32, box(72, 32, "#8a6844", 14, stroke_width=3))
    for name in ("honey", "green", "red", "blue"):
        yield common(f"bar_{name}", 48, 22, flat(box(48, 22, FILLS[name], 11, 0)), shine("M10 6h28", 3))


def icons():
    """Each is drawn around the origin, within 64 by 64."""
    wing = path("M0 0c-6-26-30-28-27-8q2 10 14 10c-16 8-4 28 13 4z", SKY) + flat(circle(-16, -10, 4, WHITE))
    petals = (at(0, 0, ellipse(0, -15, 10, 12, PINK), rotate=72 * n) for n in range(5))
    return {
        "coban": [ellipse(0, 0, 21, 29, GOLD), line("M-11-12h22M-13 0h26M-11 12h22", "#c9961a", 3), shine("M-11-18q3-4 7-5", 3)],
        "jarashi": [line("M-21 29q3-18 13-28"),
                    at(6, -8, ellipse(0, 0, 13, 24, "#a8d470"), line("M0 14V-10M0 8l-6-8M0 8l6-8M0-3l-5-8M0-3l5-8", LEAF, 2.5), rotate=35)],
        "heart": [heart(0, 3, 24), shine("M-17-8q1-7 8-7", 4)],
        "heart_off": heart(0, 3, 24, STONE, stroke=WOOD_LIGHT),
        "star": [star(0, 2, 29, inner=0.55), shine("M-11-4l6-2 4-8", 3)],
        "star_off": star(0, 2, 29, STONE, inner=0.55, stroke=WOOD_LIGHT),
        "lock": [tube("M-12-4v-8a12 12 0 0124 0v8", GREY, 5), rect(-22, -5, 44, 33, HONEY_FILL, 8), circle(0, 8, 3, INK), line("M0 9v9")],
        "clock": [circle(0, 0, 27, BLUE), circle(0, 0, 19, WHITE, stroke_width=2.5), line("M0-12V0l9 6")],
        "paw": paw(0, 2, 1.6),
        "check": tube("M-20 2l14 15 26-32", LEAF, 9),
        "alert": [circle(0, 0, 27, RED, stroke=WHITE), line("M0-14v17M0 15v.1", WHITE, 8)],
        "help": [circle(0, 0, 27, BLUE_FILL), line("M-9-8c0-12 19-12 19 0 0 7-10 7-10 13M0 16v.1", WHITE, 6)],
        "next": path("M-20-16h40q7 0 3 6L4 18q-4 5-8 0l-19-28q-4-6 3-6z", HONEY_FILL),
        "to": path("M-24-9h22v-13l27 22-27 22V9h-22z", HONEY_FILL),
        "pencil": at(0, 0, path("M-8-18v32L0 29l8-15v-32z", STRAW), rect(-8, -29, 16, 11, PINK, 3), line("M-8 14h16", width=3), rotate=45),
        "gift": [rect(-24, -10, 48, 36, CORAL, 4), path("M-5-10h10v36H-5zM0-10c-28-4-15-28 0 0 15-28 28-4 0 0z", GOLD, stroke_width=3)],
        "camera": [path("M-27-13h13l4-8h20l4 8h13v36h-54z", BLUE), circle(0, 4, 12, WHITE, stroke_width=3)],
        "home": [path("M-20-2v27h40V-2L0-20z", MILK), path("M-29 2L0-26 29 2h-10L0-14-19 2z", CORAL), path("M-7 25V12a7 7 0 0114 0v13z", WOOD, stroke_width=3)],
        "leaf": [path("M-20 20C-28-14 0-26 25-24 28 6 10 28-20 20z", LAWN), line("M-26 26L10-10M-8 8V-6M-8 8H6", width=3)],
        "buuterfly": at(0, 2, mirrored(wing), line("M0-8v22", width=6), line("M-6-22L0-8l6-14", width=2.5), rotate=12),
        "flower": [group(petals, stroke_width=3), circle(0, 0, 8, GOLD, stroke_width=3)],
        "parts_hand": [circle(0, 0, 28, CORAL), paw(0, 2, 1.1)],
        "parts_head": [circle(0, 0, 28, BLUE), flat(ellipse(0, 9, 21, 6, WHITE), path("M-13 2c-2-24 28-24 26 0z", WHITE))],
        "parts_body": [circle(0, 0, 28, LEAF), flat(path("M-7-15q7 7 14 0l14 8-5 9-5-2v17h-22V0l-5 2-5-9z", WHITE))],
    }


def effects():
    arm = path("M-22-44q22-12 44 0v40c16 10 16 34 2 40-2 14-18 16-24 10-6 6-22 4-24-10-14-6-14-30 2-40z", "#f7b261")
    sock = clipped(arm, flat(ellipse(0, 32, 44, 36, MILK)), line("M-24-34h20M-24-21h14M24-28H8", "#d4803a", 6))
    yield centred("fx_cursor", 88, 112, arm, sock, group(arm.replace("#f7b261", "none")), at(0, 20, paw(0, 0, 1.2, "#ff9aa2"), rotate=180))
    arrow = "M-15-38h30V0h18L0 40-33 0h18z"
    yield centred("fx_pointer", 88, 96, path(arrow, WHITE, stroke=WHITE, stroke_width=15), path(arrow, RED_FILL),
                  shine("M-6-29v28", 5))
    yield centred("fx_ring", 128, 128, circle(0, 0, 56, "none", stroke=WHITE, stroke_width=12), circle(0, 0, 56, "none", stroke=GOLD, stroke_width=6))
    yield centred("fx_sparkle", 48, 48, flat(star(0, 0, 23, WHITE, 4, 0.3)))
    glow = circle(0, 0, 128, gradient("#ffffffff", "#ffffffa0", "#ffffff00", kind="radial"))
    yield centred("fx_glow", 256, 256, flat(glow))
    yield centred("fx_rays", 256, 256, flat(clipped("".join(path("M0 0l-18-130h36z", transform=f"rotate({30 * n})") for n in range(12)), glow)))


def thumbnail_plate(colour):
    return [box(152, 152, colour, 24, 3, stroke_width=5),
            box(152, 152, gradient(WHITE, lighter(colour, 0.55), kind="radial"), 16, 13, stroke=WHITE, stroke_width=3)]


def thumbnails():
    # No rarity is pink, so the frame stands out on every plate.
    rims = ((INK, 13), (WHITE, 9), ("#ff5f87", 5.5))
    yield common("frame_focus", 72, 72, (box(72, 72, "none", 11, 6.5, stroke=colour, stroke_width=width) for colour, width in rims))
    for letter, side in THUMB_SIDES.items():
        folder, view = f"Img/Thumb/{letter}", (0, 0, 152, 152)
        yield picture(f"{folder}/img_item_bg.png", side, side, thumbnail_plate(SAND), view=view)
        for rarity, colour in enumerate(RARITY_COLOURS, 1):
            sparkles = (star(x, y, r, WHITE, 4, 0.3) for x, y, r in ((128, 44, 13), (24, 112, 11), (120, 124, 8))[:max(0, rarity - 2)])
            yield picture(f"{folder}/equip/img_eqp_{rarity}.png", side, side, thumbnail_plate(colour), flat(sparkles), view=view)
            stars = (star(18 + 23 * n, 18, 15, inner=0.55, stroke_width=3) for n in range(rarity))
            yield picture(f"{folder}/equip/img_eqp_txt{rarity}.png", round(side * 128 / 152), round(side * 34 / 152), stars, view=(0, 0, 128, 34))


def backdrop():
    prints = (at(x * 120 + y % 2 * 60, y * 100 + 24, paw(0, 0, 1.1), rotate=20 - (x + y) % 2 * 40) for x in range(12) for y in range(8))
    return picture("Img/Common/bg_paws.jpg", 1334, 750, flat(rect(0, 0, 1334, 750, gradient("#fdeec6", "#f8d998"))), group(prints, opacity=0.4))


def assets(content):
    for part in (buttons, frames, popup, bars, effects, thumbnails):
        yield from part()
    for name, shapes in icons().items():
        yield centred(f"icon_{name}", 64, 64, shapes)
    yield backdrop()
