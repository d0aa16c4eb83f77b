/*
 * Tests drawing by building small scenes, rendering them and reading pixels back. The `Graphics`
 * fixture does the common work: `drawList` visits the scene, and `pixel` and `ink` have the `Gpu`
 * capture the result. Each of these draws anew, so a test can change a node and simply look again.
 * Names that the engine reports as missing gather in `missing`, where tests check for complaints
 * or for their absence. The tests of line breaking and UTF-8 at the end need no stage.
 */
#include <filesystem>

#include "engine/Stage.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/LineBreaker.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kClear{0, 0, 0, 0};

/// A 100 by 100 view of the scene, with the built fonts and a folder of its own for pictures.
class Graphics : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        folder = testing::TempDir() + "graphics-XXXXXX";
        // `mkdtemp` fills in the X's in place, so from here on `folder` is the real path.
        ASSERT_TRUE(mkdtemp(folder.data()));
        auto* files = FileUtils::getInstance();
        files->setAssetRoot(std::filesystem::current_path());
        files->setWritablePath(folder);
        files->addSearchPath(folder);
        setMissingHandler([this](auto, std::string_view name) { missing.emplace_back(name); });
    }

    void TearDown() override {
        Stage::TearDown();
        // The handler holds `this`, so it must go before the fixture does.
        setMissingHandler({});
        std::filesystem::remove_all(folder);
    }

    // The list belongs to `renderer` and holds only until the next call resets it.
    const DrawList& drawList() {
        renderer.reset({100, 100});
        scene->visit(renderer, {});
        return renderer.getDrawList();
    }

    /// With y up, as in the scene.
    Color pixel(int x, int y) { return Gpu::getInstance()->capture(drawList()).at(x, 99 - y); }

    /// The box around all that is drawn.
    Rect ink() {
        // Right and top are exclusive: a lone pixel at (5, 7) gives the origin (5, 7) and the size
        // 1 by 1. Pixels less than half opaque are ignored, so faint edges of glyphs do not widen
        // the box. If nothing is drawn, the starting values remain and the width is 0 - 100 =
        // -100.
        const Image image = Gpu::getInstance()->capture(drawList());
        int left = 100, right = 0, bottom = 100, top = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (image.at(x, 99 - y).a < 128) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = std::max(top, y + 1);
            }
        }
        return {{left, bottom}, {right - left, top - bottom}};
    }

    /// Green, with a red square of 10 at the top left.
    static Image flag() {
        Image image(30, 30, kGreen);
        // The rows of an image run from the top down, so the red square ends up at the top, while
        // `pixel` counts from the bottom.
        for (int i = 0; i < 100; ++i) image.at(i % 10, i / 10) = kRed;
        return image;
    }

    template <class T = Sprite>
    T* addFlag(Vec2 position) {
        T* sprite = add<T>(makeRef<Texture>(flag()).get());
        sprite->setPosition(position);
        return sprite;
    }

    std::string folder;
    std::vector<std::string> missing;
    Renderer renderer{{}};
};

// Centred on (15, 15), the flag covers 0 to 30 both ways, with red at x 0 to 10 and y 20 to 30.
// The scale of -1 mirrors both axes about the centre, which takes the red to x 20 to 30 and y 0 to
// 10.
TEST_F(Graphics, PicturesStandUprightAndANegativeScaleMirrorsThem) {
    auto* sprite = addFlag({15, 15});
    EXPECT_EQ(pixel(5, 25), kRed);
    EXPECT_EQ(pixel(5, 5), kGreen);
    EXPECT_EQ(pixel(35, 5), kClear);
    sprite->setScale(-1);
    EXPECT_EQ(pixel(25, 5), kRed);
}

// An opacity of 51 is a fifth of 255, so green gives 51 and the blue behind it keeps four fifths,
// 204.
TEST_F(Graphics, OpacityAppliesToOpaquePictures) {
    add<ColorLayer>(kBlue);
    auto* sprite = addFlag({15, 15});
    sprite->setOpacity(51);
    EXPECT_EQ(pixel(5, 5), (Color{0, 51, 204}));
}

// The sprite has neither tint nor opacity of its own and gets them from two plain nodes above it.
// Its green becomes 255 * 128 / 255 * 0.2, about 26, over a blue of 204; the tolerance of 1 allows
// for rounding.
TEST_F(Graphics, ColourAndOpacityCascadeThroughPlainNodes) {
    add<ColorLayer>(kBlue);
    auto* tinted = add<Node>();
    tinted->setColor({255, 128, 255});
    auto* faded = create<Node>();
    faded->setOpacity(51);
    tinted->addChild(faded);
    faded->addChild(create<Sprite>(makeRef<Texture>(flag()).get()));
    faded->getChildren().front()->setPosition({15, 15});
    const Color seen = pixel(5, 5);
    EXPECT_EQ(seen.r, 0);
    EXPECT_NEAR(seen.g, 26, 1);
    EXPECT_NEAR(seen.b, 204, 1);
}

// The red corner stays 10 wide on a panel of 100. Plain stretching would make it 33 wide and turn
// both green points red. A panel of 10 has no room for two such corners side by side, and must
// still fill just its own box, 45 to 55.
TEST_F(Graphics, NineSliceKeepsItsCornersUntilThereIsNoRoom) {
    auto* panel = addFlag<NineSlice>({50, 50});
    panel->setContentSize({100, 100});
    EXPECT_EQ(pixel(8, 92), kRed);
    EXPECT_EQ(pixel(20, 92), kGreen);
    EXPECT_EQ(pixel(8, 80), kGreen);
    panel->setContentSize({10, 10});
    EXPECT_EQ(ink(), (Rect{{45, 45}, {10, 10}}));
}

// The shade may show inside the window, 0 to 60, but not in the hole, 20 to 40. The points lie
// just on either side of these edges.
TEST_F(Graphics, NestedAndInvertedClipsCutBothPixelsAndTouches) {
    auto* window = add<ClippingNode>();
    window->setContentSize({60, 60});
    auto* stencil = create<Node>();
    stencil->setPosition({20, 20});
    stencil->setContentSize({20, 20});
    auto* hole = create<ClippingNode>(stencil);
    hole->setInverted(true);
    window->addChild(hole);
    // Half transparent, so that a pixel drawn twice would show an alpha above 80.
    auto* shade = create<ColorLayer>(kBlack.withAlpha(80));
    hole->addChild(shade);

    const std::pair<Vec2, bool> cases[] = {{{5, 5}, true},    {{19, 30}, true},  {{41, 30}, true}, {{30, 41}, true},
                                           {{30, 30}, false}, {{61, 30}, false}, {{30, 61}, false}};
    for (const auto& [at, shown] : cases) {
        EXPECT_EQ(pixel(at.x, at.y).a, shown ? 80 : 0) << at.x << "," << at.y;
        // The touch side must agree with the picture; the driver's `aimAtItself` asks the same
        // question before it touches a point.
        EXPECT_EQ(shade->isClippedByAncestor(at), !shown) << at.x << "," << at.y;
    }
}

// Of the sprites, the first, the 5000 and the one at (15, 15) count, which makes 5002 quads. The
// one at x = 200 starts at 185, outside the view of 100, and the one with scale 0 has no area.
TEST_F(Graphics, SharedTexturesBatchAndUnseenSpritesAreLeftOut) {
    Texture* texture = addFlag({50, 50})->getTexture();
    for (int i = 0; i < 5000; ++i) add<Sprite>(texture)->setPosition({50, 50});
    add<Sprite>(texture)->setPosition({15, 15});
    add<Sprite>(texture)->setPosition({200, 50});
    add<Sprite>(texture)->setScale(0);
    ASSERT_EQ(drawList().batches.size(), 1u);
    EXPECT_EQ(drawList().batches[0].quadCount, 5002u);
    // Building a draw list must not bring up the GPU. This has to be asked before `pixel`, whose
    // capture does.
    EXPECT_EQ(Gpu::findInstance(), nullptr);
    EXPECT_EQ(pixel(5, 25), kRed);
}

TEST_F(Graphics, APhotoIsSavedAndReadAgainOnlyAfterEviction) {
    addFlag({15, 15});
    // The odd width shows that a fraction of a pixel is dropped: the file is 40 wide.
    const auto photo = makeRef<RenderTexture>(Size{40.9f, 30});
    photo->render(*scene);
    std::string saved;
    photo->saveToFile("photo.jpg", [&](const std::string& path) { saved = path; });
    // The callback does not run within the call but by the end of the next frame.
    EXPECT_EQ(saved, "");
    frame();

    auto* cache = TextureCache::getInstance();
    scene->removeAllChildren();
    auto* sprite = add<Sprite>(saved);
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    // JPEG loses a little, so the red is only required to be strong.
    EXPECT_GT(pixel(3, 27).r, 230);

    // Overwrites the file with a smaller picture. The cache goes on giving the old texture under
    // that path until its key is removed, and only then is the new size seen.
    makeRef<RenderTexture>(Size{8, 8})->saveToFile("photo.jpg");
    EXPECT_EQ(cache->addImage(saved), sprite->getTexture());
    cache->removeTextureForKey(saved);
    EXPECT_EQ(cache->addImage(saved)->getContentSize(), Size(8, 8));
}

// Both pictures are equally old when the big ones push them out, but a sprite still holds "shown",
// so only "idle" may go.
TEST_F(Graphics, TheCacheLetsOldTexturesGoUnlessTheyAreInUse) {
    auto* cache = TextureCache::getInstance();
    add<Sprite>(cache->addImage(flag(), "shown"));
    cache->addImage(flag(), "idle");
    // Each image takes 1024 * 1024 * 4 bytes, which is the step of the loop. The `<=` adds one
    // image more than fits, so the total exceeds the limit.
    for (size_t bytes = 0; bytes <= TextureCache::kKeptBytes; bytes += 4 << 20) {
        cache->addImage(Image(1024, 1024), std::to_string(bytes));
    }
    frame();
    EXPECT_TRUE(cache->getTextureForKey("shown"));
    EXPECT_FALSE(cache->getTextureForKey("idle"));
}

/// Over a megabyte, so that it goes up to the GPU in more than one part, with every pixel different from its
/// neighbours.
Image stripes(std::uint8_t blue) {
    Image image(700, 400);
    for (int y = 0; y < image.height; ++y) {
        // The coordinates wrap at 256, but neighbours still differ by one step. `blue` sets whole
        // pictures apart.
        for (int x = 0; x < image.width; ++x) image.at(x, y) = {std::uint8_t(x), std::uint8_t(y), blue};
    }
    return image;
}

TEST_F(Graphics, APictureLoadedInTheBackgroundGoesUpBeforeItIsDrawnAndLooksTheSame) {
    auto* gpu = Gpu::getInstance();
    const Renderer nothing({100, 100});
    EXPECT_TRUE(Gpu::loadPicturesOf(*scene).empty());
    gpu->present(nothing.getDrawList(), {100, 100});

    const Image picture = stripes(7);
    ASSERT_TRUE(picture.save(folder + "/stripes.png"));
    auto* sprite = add<Sprite>("stripes.png");
    sprite->setAnchorPoint({0, 0});
    // Hidden and fully transparent, the sprite would not be drawn, yet its picture must be found
    // and loaded ahead.
    sprite->setVisible(false);
    sprite->setOpacity(0);
    const auto pictures = Gpu::loadPicturesOf(*sprite);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].get(), sprite->getTexture());
    Texture::waitForBackgroundLoads();
    // Decoding alone is not enough: the picture is ready only when it is on the GPU as well, and
    // no frame has been presented since.
    EXPECT_FALSE(Gpu::areReady(pictures));

    // Frames that do not show the picture upload it.
    for (int frames = 0; !Gpu::areReady(pictures) && frames < 50; ++frames) {
        gpu->present(nothing.getDrawList(), {100, 100});
    }
    EXPECT_TRUE(Gpu::areReady(pictures));

    sprite->setVisible(true);
    sprite->setOpacity(255);
    renderer.reset({700, 400});
    scene->visit(renderer, {});
    const Image shown = gpu->capture(renderer.getDrawList());
    // Counts the differences, so that a fault gives one failed check and not up to 280,000. The
    // sprite fills the view exactly and both images start at the top, so no row needs flipping.
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) wrong += shown.at(x, y) != picture.at(x, y);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Graphics, AFadeStaysDarkUntilTheIncomingPicturesAreUpButNotForever) {
    auto* director = Director::getInstance();
    auto* gpu = Gpu::getInstance();
    const Renderer nothing({100, 100});
    gpu->present(nothing.getDrawList(), {100, 100});
    // Gives the texture of each batch in draw order. The fade's dark cover has no texture and
    // shows up as null.
    const auto shownTextures = [&] {
        renderer.reset({100, 100});
        director->draw(renderer);
        std::vector<Texture*> textures;
        for (const auto& batch : renderer.getDrawList().batches) textures.push_back(batch.texture);
        return textures;
    };
    const auto sceneOf = [&](const std::string& file) {
        Scene* next = create<Scene>();
        next->addChild(create<Sprite>(file));
        return next;
    };
    ASSERT_TRUE(stripes(1).save(folder + "/first.png"));
    ASSERT_TRUE(stripes(2).save(folder + "/second.png"));

    // Decoded by the middle of the fade, but not yet uploaded, since no frame was presented.
    Scene* first = sceneOf("first.png");
    director->replaceScene(first, 1);
    frame(0.25f);
    Texture::waitForBackgroundLoads();
    // Two quarters of a second reach the middle of the fade of one second, where the screen is
    // dark.
    frame(0.25f);
    // The cover alone is drawn, so the new scene is held back although its picture is decoded.
    EXPECT_EQ(shownTextures(), std::vector<Texture*>{nullptr});
    Texture* picture = TextureCache::getInstance()->getTextureForKey("first.png");
    for (int frames = 0; !picture->isReadyToDraw() && frames < 50; ++frames)
        gpu->present(nothing.getDrawList(), {100, 100});
    frame();
    // Once the picture is up, the scene appears beneath the cover, which has begun to clear.
    EXPECT_EQ(shownTextures(), (std::vector<Texture*>{picture, nullptr}));

    // Where no frame is presented, nothing uploads ahead, and the fade goes on after a while in the dark.
    run(1);
    director->replaceScene(sceneOf("second.png"), 1);
    float seconds = 0;
    for (; director->isInTransition() && seconds < 10; seconds += Director::kLongestFrame)
        frame(Director::kLongestFrame);
    // The lower bound shows that the fade did wait for the picture, the upper one that it gave up
    // on time: 1 second for the fade itself and the longest wait on top.
    EXPECT_GE(seconds, Director::kLongestWaitInTheDark);
    EXPECT_LE(seconds, 1 + Director::kLongestWaitInTheDark);
    EXPECT_TRUE(missing.empty());
}

// Tries an empty file, plain text and beginnings of pictures with nothing after them. The name is
// the same each time, and four complaints for four tries show that a failure is not remembered.
TEST_F(Graphics, BrokenPicturesGiveNull) {
    for (const std::string bytes : {"", "plain text", "\x89PNG\r\n", "\xff\xd8\xff\xe0"}) {
        FileUtils::write(folder + "/bad.png", bytes);
        EXPECT_FALSE(TextureCache::getInstance()->addImage("bad.png"));
    }
    EXPECT_EQ(missing.size(), 4u);
}

// The sheet is added twice, so the first removal must leave it usable and the second drops it. The
// sprite made in between goes on drawing, because it keeps what it needs by itself. The frame of 8
// by 6 at (1, 1) lies wholly within the red square, so all of its ink is red.
TEST_F(Graphics, ASheetStaysUntilItsLastUserRemovesIt) {
    FileUtils::write(folder + "/Img/S.plist",
                     R"(<sheet image="S.png"><frame name="red" x="1" y="1" w="8" h="6"/></sheet>)");
    flag().save(folder + "/Img/S.png");
    auto* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Img/S.plist"));
    frames->addSpriteFramesWithFile("Img/S.plist");
    frames->removeSpriteFramesFromFile("Img/S.plist");
    add<Sprite>(frames->getSpriteFrameByName("red"))->setAnchorPoint({0, 0});
    frames->removeSpriteFramesFromFile("Img/S.plist");

    EXPECT_EQ(ink().size, Size(8, 6));
    EXPECT_EQ(pixel(7, 0), kRed);
    // This lookup comes after the last removal and is the only one to be reported.
    EXPECT_FALSE(frames->getSpriteFrameByName("red"));
    EXPECT_EQ(missing, std::vector<std::string>{"red"});
}

TEST_F(Graphics, ALabelIsMeasuredAtOnceAndFallsBackForRareGlyphs) {
    auto* label = add<Label>("ねこねこ\nねこ");
    EXPECT_EQ(label->getContentSize(), Size(80, 40));
    label->setLineHeight(label->getLineHeight() * 1.5f);
    label->setDimensions({65, 0});
    EXPECT_EQ(label->getContentSize(), Size(65, 90));
    // Index 4 is the end of the second line, which holds one glyph, hence x = 20. That line spans
    // y 30 to 60, and the caret takes the upper 20 of it, from 40.
    EXPECT_EQ(label->getCaretBox(4).origin, Vec2(20, 40));
    // The arrow is drawn from a fallback font without complaint. The second character is from a
    // private range, for which no font has a glyph, so it alone is reported.
    label->setString("⇨\U000F0000");
    EXPECT_EQ(missing, std::vector<std::string>{"\U000F0000"});
}

// A size of 40 at a spacing of 1.5 makes a line of 60 with the extra 20 below the text. The glyph
// therefore sits 10 above the label's centre, a quarter of its size, and a label at y = 40 looks
// centred on 50.
TEST_F(Graphics, TextWithTallLinesLooksCentredOnceLoweredByAQuarterOfItsSize) {
    auto* label = add<Label>("国", TextStyle{.fontSize = 40, .lineSpacing = 1.5f});
    label->setPosition({50, 40});
    const Rect plain = ink();
    EXPECT_NEAR(plain.center().x, 50, 1.5);
    EXPECT_NEAR(plain.center().y, 50, 1.5);
    label->enableOutline(kRed, 3);
    // The outline adds 3 on both sides, so 6 in all.
    EXPECT_NEAR(ink().size.width, plain.size.width + 6, 1);
}

// Each character is 1 wide and a line holds 4; "|" marks the end of a line. A full stop or a small
// kana may not begin a line, so the character before it moves down as well, and an opening bracket
// may not end one. Numbers and words stay whole unless they are longer than a line, as "abcdef"
// is. The space at a break is dropped, and a line feed at the end opens one more, empty line.
TEST(LineBreaker, FollowsTheJapaneseRules) {
    const std::pair<std::u32string_view, std::string_view> cases[] = {
        {U"あいうえおか", "あいうえ|おか|"},
        {U"あいうえ。お", "あいう|え。お|"},
        {U"あいうちょっと", "あいう|ちょっと|"},
        {U"あいう「え」", "あいう|「え」|"},
        {U"あい100こ", "あい|100こ|"},
        {U"ab cde", "ab|cde|"},
        {U"abcdef", "abcd|ef|"},
        {U"！！！！！", "！！！！|！|"},
        {U"あ\n\nい\n", "あ||い||"},
    };
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const auto line : breakLines(text, 4, [](char32_t) { return 1.0f; })) lines += toUtf8(line) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(toUtf32("aé猫🐈"), U"aé猫🐈");
    EXPECT_EQ(toUtf8(U"aé猫🐈"), "aé猫🐈");
    // Each malformed byte gives one replacement character: two for the overlong pair at the start,
    // and two for the sequence of three bytes that ends too early. The "z" between them survives.
    EXPECT_EQ(toUtf32("\xc0\x80z\xe7\x8c"), U"\ufffd\ufffdz\ufffd\ufffd");
}

}  // namespace
}  // namespace engine
