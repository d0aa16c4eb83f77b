"""The pages of the eight first-time guides: three steps in pictures, and a hint from the navigator."""

from art import fields
from art.cats import cat, portrait
from art.clothes import outfit
from art.figures import figure
from art.items import food, free_coin, item, paid_coin, present
from art.kit import GREEN_FILL, HONEY_FILL
from art.kit import icons as kit_icons
from art.menus import bundle
from art.outfits import OUTFITS
from draw import (BLUE, CORAL, GOLD, HONEY, INK, LAWN, LEAF_LIGHT, LILAC, MILK, PINK, SAND, SKY, SOIL, STRAW, WHITE,
                  WOOD_LIGHT, at, circle, clipped, ellipse, flat, gradient, group, heart, lighter, line, mirrored, path, paw,
                  picture, rect, star, text)

WIDTH, HEIGHT = 1000, 520
STEP_PITCH = 334
NAVIGATOR = 1000
ICONS = kit_icons()


# A scene is 296 by 220 around its origin, and things stand at y = 88.
def outdoors(*shapes):
    return [flat(rect(-150, -112, 300, 224, gradient(SKY, "#e6f7f4")), ellipse(-70, 60, 150, 70, "#b5dfc0"),
                 ellipse(20, 110, 240, 76, LAWN)), shapes]


def indoors(*shapes):
    stripes = (rect(x, -112, 20, 170, "#ffe9c4") for x in range(-150, 150, 40))
    return [flat(rect(-150, -112, 300, 224, "#fff3da"), stripes, rect(-150, 54, 300, 60, lighter(WOOD_LIGHT))), shapes]


def festive(colour, *shapes):
    rays = (at(0, 0, path("M0 0L-26-200H26z", WHITE), rotate=angle, opacity=0.35) for angle in range(0, 360, 30))
    return [flat(rect(-150, -112, 300, 224, lighter(colour)), rays), shapes]


def kitty(x, cat_id, pose="sit", mood="calm", scale=0.72, **options):
    return at(x, 92, cat(cat_id, pose, mood, **options), scale=scale)


def icon(x, y, name, scale=1):
    return at(x, y, ICONS[name], scale=scale)


def finger(x, y):
    """A hand whose fingertip is on the point."""
    hand = path("M-9 8a9 9 0 0118 0V30Q40 28 40 46Q40 80 10 80Q-10 80-26 50Q-22 36-9 48z", "#ffe3c8", stroke_width=3.5)
    return at(x, y, circle(0, 4, 20, "none", stroke=GOLD, stroke_width=5), hand, rotate=-24, scale=0.85)


def tile(x, y, drawing, scale=0.6, colour=MILK):
    return at(x, y, rect(-66, -66, 132, 132, colour, 22, stroke_width=5), at(0, 0, drawing, scale=0.92), scale=scale)


def sign(x, y, words, size=40, colour=HONEY):
    return text(x, y + size / 3, words, size, colour, INK, stroke_width=6)


def gauge(x, y, share, colour=CORAL, width=200):
    return at(x - width / 2, y, rect(0, -13, width, 26, SOIL, 13, stroke_width=3),
              flat(rect(4, -9, (width - 8) * share, 18, colour, 9)))


def button(x, y, words):
    return at(x, y, rect(-78, -22, 156, 44, HONEY_FILL, 22, stroke_width=3), text(0, 8, words, 22, WHITE, INK))


def wish(x, y, drawing):
    return at(x, y, path("M-40 34A54 50 0 1 1-20 46L-54 58z", WHITE, stroke_width=3), at(0, 0, drawing, scale=0.62))


def sparkles(*places):
    return [star(x, y, 15, GOLD, 4, 0.4, stroke_width=2.5) for x, y in places]


def hearts(y, full):
    return [icon(48 * place - 96, y, "heart" if place < full else "heart_off", 0.7) for place in range(5)]


def patch(ripe):
    return at(0, 72, fields.carrot_patch(ripe))


def dressed(x, cat_id, group_id, pose="stand", scale=0.62):
    return kitty(x, cat_id, pose, "happy", scale, wearing=outfit(group_id))


def recipe(material, count):
    return indoors(tile(-76, -14, item(material), 0.72), sign(-46, 34, f"×{count}", 28, WHITE), sign(4, -14, "＋"),
                   at(84, -14, free_coin(), scale=0.8), button(0, 80, "作る"))


def _scenes():
    petting = [kitty(0, 1, "tilt", "happy"), finger(34, -22), heart(-84, -40, 17), heart(96, -62, 13, PINK)]
    team = [dressed(90 * place - 90, cat_id, group, "walk", 0.55) for place, (cat_id, group) in enumerate(((3, 2), (2, 1), (1, 3)))]
    return {
        "harvest": outdoors(patch(True), finger(44, -6), at(-70, -56, item(101), scale=0.6), sparkles((-16, -74), (104, -50))),
        "pile": outdoors(patch(True), icon(-96, -62, "clock"), (at(x, -58, item(101), scale=0.5) for x in (0, 46, 92))),
        "hurry": outdoors(patch(False), gauge(-26, -56, 0.4, LEAF_LIGHT, 170), at(102, -56, paid_coin(), scale=0.55), finger(20, 10)),
        "cook": recipe(101, 2),
        "menu": indoors((tile(92 * place - 92, -14, food(food_id)) for place, food_id in enumerate((1, 3, 5))), finger(12, 12)),
        "feed": outdoors(kitty(-50, 1, "banzai", "happy"), at(76, 56, food(1), scale=0.8), heart(70, -46, 18)),
        "stroke": outdoors(petting, line("M-48-88H48M-38-98L-48-88L-38-78M38-98L48-88L38-78", CORAL, 6)),
        "hearts": festive(PINK, hearts(-46, 3), icon(-64, 42, "clock", 1.1), sign(38, 42, "30分で1つ", 26, WHITE)),
        "gauge": outdoors(kitty(0, 2, "sit", "happy", 0.68), gauge(14, -80, 0.8), icon(-92, -80, "heart", 0.8)),
        "refill": festive(STRAW, at(-78, 0, paid_coin(), scale=0.85), icon(0, 0, "to", 0.8), icon(80, 0, "heart", 1.5)),
        "profile": indoors(dressed(-66, 7, 1), button(62, -40, "プロフィール"), button(62, 20, "きがえ")),
        "order": outdoors(kitty(-62, 1, "beckon"), wish(68, -42, present(301))),
        "craft": recipe(204, 2),
        "wanted": indoors((tile(92 * place - 92, -14, present(present_id)) for place, present_id in enumerate((301, 303, 304))),
                          finger(12, 12)),
        "give": outdoors(kitty(56, 1, "banzai", "happy"), at(-76, 30, present(301), scale=0.8), heart(-60, -62, 18)),
        "story": festive(PINK, kitty(-84, 1, scale=0.5), icon(-16, 30, "to", 0.6), at(70, 200, figure(1, OUTFITS[11]()), scale=0.46),
                         sparkles((-30, -66))),
        "draw": festive(LILAC, dressed(0, 5, 9, "jump"), sparkles((-100, -50), (96, -64), (108, 40), (-92, 56))),
        "mission": indoors(rect(-112, -88, 130, 170, WHITE, 10), [(icon(-84, y, "check", 0.5), line(f"M-58 {y}H-2", SAND, 8))
                                                                  for y in (-52, -4, 44)], icon(78, 24, "gift", 1.5)),
        "base": indoors(dressed(-56, 6, 8), [icon(74, y, f"parts_{part}", 0.9) for y, part in ((-64, "head"), (0, "body"), (64, "hand"))],
                        finger(90, 4)),
        "materials": indoors((tile(92 * place - 92, -34, item(item_id)) for place, item_id in enumerate((5001, 5002, 5003))),
                             gauge(0, 76, 0.6, BLUE, 240)),
        "stronger": festive(STRAW, dressed(-52, 6, 8, "jump"), sign(82, -20, "Lv", 40), sign(82, 30, "UP!", 44, CORAL),
                            sparkles((-120, -70), (40, -76))),
        "map": outdoors(line("M-96 60Q-40 100 0 40T96 10", WHITE, 6, stroke_dasharray="2 14"), icon(-96, 36, "home", 1.2),
                        icon(96, -16, "star", 1.1), icon(0, 14, "leaf", 1.1), finger(14, 26)),
        "team": outdoors(team),
        "return": outdoors(kitty(-66, 4, "wave", "happy", 0.66), at(70, 62, bundle(), scale=1.2), at(40, -34, item(203), scale=0.55),
                           at(104, -20, item(205), scale=0.5)),
        "sense": festive(SKY, dressed(-62, 7, 10), sign(72, -44, "センス", 30, WHITE), [paw(36 + 38 * n, 14, 0.9, CORAL) for n in range(3)]),
        "friends": outdoors(kitty(-62, 1, "tilt", "happy", 0.62, facing_right=True), kitty(62, 2, "tilt", "happy", 0.62), heart(0, -68, 22)),
        "skill": festive(LEAF_LIGHT, dressed(-56, 3, 2, "walk"), icon(78, -40, "clock"), icon(78, 40, "gift")),
    }


# In the order of the game's guides. A page is its title, its steps as (scene, caption), and a hint.
GUIDES = (
    (("裏庭のくらしかた", ("harvest", "畑をタップして/素材を収穫"), ("cook", "アトリエで/ゴハンを作って"),
      ("feed", "裏庭に置くと/ノラがやってくる！"), "好きなゴハンは、ノラごとにちがいますよ。"),
     ("ノラとなかよくなろう", ("stroke", "遊びに来たノラを/もふもふすると"), ("order", "ほしいものを/おねだりされます"),
      ("story", "かなえてあげると/お話が読める！"), "お話の中では、ノラのもうひとつの姿に会えます。"),
     ("おたのしみはまだまだ", ("draw", "フクビキで/ノラフクを集めて"), ("team", "おしゃれしたら/オツカイへ"),
      ("mission", "ミッションで/畑や行き先がふえる！"), "画面の右はしのつまみから、いろいろな場所へ行けます。")),
    (("畑で収穫しよう", ("harvest", "実った畑を/タップして収穫"), ("pile", "そのまま待てば/しばらくはふえていく"),
      ("hurry", "育ち中の畑は/こばんですぐ収穫"), "収穫したあとは、ひとりでにまた育ちはじめます。"),),
    (("もふもふしよう", ("stroke", "ノラの上で/指を行ったり来たり"), ("gauge", "よろこぶと/ゲージがたまって"),
      ("order", "いっぱいになると/オーダーが届く！"), "好きなゴハンを食べに来たときも、ゲージがたまります。"),
     ("ハートのつかいかた", ("hearts", "もふもふ1回で/ハートを1つ使います"), ("refill", "待てないときは/こばんで回復"),
      ("profile", "プロフィールや/きがえもここから"), "ゲージがいっぱいのあいだは、ハートはへりません。")),
    (("オーダーをかなえよう", ("order", "ノラのほしいものを/たしかめて"), ("craft", "アトリエで/にゃんプレを作って"),
      ("give", "わたしてあげると/お話が読める！"), "届いたオーダーは、ミッションの一覧でも見られます。"),),
    (("ゴハンを作ろう", ("menu", "作りたいゴハンを/えらんで"), ("cook", "素材がそろったら/「作る」をタップ"),
      ("feed", "できたゴハンは/裏庭に置こう"), "足りない素材は、畑やオツカイで集めましょう。"),),
    (("にゃんプレを作ろう", ("wanted", "オーダーされた/にゃんプレをえらんで"), ("craft", "素材がそろったら/「作る」をタップ"),
      ("give", "待っているノラに/わたしてあげよう"), "作れるのは、いまオーダーが届いているものだけです。"),),
    (("ノラフクを強化しよう", ("base", "強化したい/ノラフクをえらんで"), ("materials", "素材やノラフクを/10個までえらぶと"),
      ("stronger", "レベルが上がって/センスがアップ！"), "材料にしたノラフクはなくなるので、気をつけて。"),),
    (("オツカイに出かけよう", ("map", "地図から/行き先をえらんで"), ("team", "3匹までの/チームで出発"),
      ("return", "時間がたつと/おみやげが届く！"), "オツカイには、3チームまで同時に出かけられます。"),
     ("大成功のコツ", ("sense", "センスの高い/ノラフクを着せる"), ("friends", "相性のよいノラで/チームを組む"),
      ("skill", "ノラフクのスキルも/役に立ちます"), "そのオツカイが得意なノラを入れると、大成功しやすくなります。")),
)


def _step(number, scene, caption):
    def card(fill):
        return rect(-148, -110, 296, 306, fill, 22)

    words = (text(0, 144 + 34 * row, words, 25) for row, words in enumerate(caption.split("/")))
    return [clipped(card(WHITE), scene, flat(rect(-150, 108, 300, 90, WHITE)), line("M-150 108H150", width=3)), card("none"),
            words, circle(-130, -98, 21, CORAL, stroke_width=3), text(-130, -89, number, 26, WHITE)]


def _page(file, scenes, title, *rest):
    *steps, hint = rest
    heading = [rect(-250, -30, 500, 60, GREEN_FILL, 30), text(0, 11, title, 32, WHITE, INK), mirrored(paw(-214, 2, 0.8))]
    cards = (at(WIDTH / 2 + STEP_PITCH * (place - 1), 200, _step(place + 1, scenes[scene], caption))
             for place, (scene, caption) in enumerate(steps))
    arrows = (at(WIDTH / 2 + STEP_PITCH * side, 210, ICONS["next"], rotate=-90, scale=0.7) for side in (-0.5, 0.5))
    balloon = path("M168 428H956Q982 428 982 454V470Q982 496 956 496H168Q142 496 142 474L122 464L142 452Q142 428 168 428z", MILK,
                   stroke_width=3)
    return picture(file, WIDTH, HEIGHT, at(WIDTH / 2, 38, heading), cards, arrows, balloon, text(562, 471, hint, 25),
                   at(66, 464, portrait(NAVIGATOR, "happy"), scale=0.66))


def assets(_content):
    scenes = {name: group(shapes) for name, shapes in _scenes().items()}
    for guide, pages in enumerate(GUIDES, start=1):
        for number, page in enumerate(pages, start=1):
            yield _page(f"Img/InitNavi/navi{guide}_{number}.png", scenes, *page)
