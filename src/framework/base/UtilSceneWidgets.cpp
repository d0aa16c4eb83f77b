// Loading scene files in the house style, and changing their widgets by name.

#include "engine/graphics/Sprite.h"
#include "engine/loader/SceneFile.h"
#include "engine/media/WebView.h"
#include "framework/base/Widgets.h"
#include "util/UtilTool.h"

namespace Util {

using namespace Scenes;

namespace {

constexpr float kLineSpacing = 1.5f;
constexpr Color kScrollBarColor{238, 230, 182};

bool has(const UtilScene::Tags& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The order of the table decides, not that of the tags: "cWarn;cWH" gives white, because cWH
// stands earlier. Without a known tag the colour is white too.
Color colorOf(const UtilScene::Tags& tags) {
    // The first that matches wins.
    constexpr std::pair<const char*, Color> kColors[] = {{"cBK", Colors::kInk},
                                                         {"cWH", kWhite},
                                                         {"cHeader", kWhite},
                                                         {"cWarn", Colors::kWarning},
                                                         {"cEmp", Colors::kEmphasis}};
    for (const auto& [tag, color] : kColors) {
        if (has(tags, tag)) return color;
    }
    return kWhite;
}

void applyHouseFont(Text& text, const UtilScene::Tags& tags) {
    text.setFontName(kHouseFont);
    if (!has(tags, "notChgColor")) text.setTextColor(colorOf(tags));
    // Scales the height that the text already has, say from 20 to 30, so styling the same text
    // twice would give 45.
    text.setLineHeight(text.getLineHeight() * kLineSpacing);
}

template <class Play>
Timeline* runTimeline(Node* node, const std::string& file, float speed, Play play) {
    if (!node) return nullptr;
    // Stopped before the file is loaded, so a missing file leaves the node still and not in its
    // old animation.
    node->stopAllActions();
    Timeline* timeline = loadTimeline(file);
    if (!timeline) return nullptr;
    play(*timeline);
    if (speed > 0) timeline->setTimeSpeed(speed);
    node->runAction(timeline);
    return timeline;
}

}  // namespace

Node* UtilScene::loadCSB(const std::string& path) {
    Node* root = loadSceneFile(path);
    if (!root) return nullptr;
    // Renamed before the styling, so `settingWidget` reads the root's tags from the path and not
    // from its name in the file.
    root->setName(path);
    settingWidget(root);
    return root;
}

// Meant to run once over a subtree, children before their parent. A second pass would find the
// tags gone, so it would turn the texts white, shift them down again and stretch their line height
// once more.
void UtilScene::settingWidget(Node* node) {
    if (!node) return;
    // The text of a page keeps the look that its own style sheet gives it.
    if (!dynamic_cast<WebView*>(node)) {
        for (const auto& child : node->getChildren()) settingWidget(child);
    }

    Tags tags;
    if (node->getName().find('@') != std::string::npos) {
        // A name such as "lblTitle@cWarn;bold" becomes "lblTitle" with the tags cWarn and bold.
        // With a second "@" the name stays whole and no tags apply; the widget is then styled as
        // an untagged one.
        if (const auto parts = UtilTool::split(node->getName(), '@'); parts.size() == 2) {
            node->setName(parts[0]);
            tags = UtilTool::split(parts[1], ';');
        }
    }

    if (auto* text = dynamic_cast<Text*>(node)) {
        setupCommonPropText(text, tags);
    } else if (auto* button = dynamic_cast<Button*>(node)) {
        setupCommonPropButton(button, tags);
    } else if (auto* view = dynamic_cast<ScrollView*>(node)) {
        setupCommonPropScrollView(view, tags);
    }
}

void UtilScene::setupCommonPropText(Text* text, const Tags& tags) {
    // Lowers the text by a quarter of its font size, cut to a whole number: size 26 gives 6.5 and
    // so 6.
    text->setPositionY(text->getPositionY() - std::trunc(0.25f * text->getFontSize()));
    applyHouseFont(*text, tags);
    // Has to follow `applyHouseFont`, which sets the colour that this outline copies. With both
    // tags the ink outline is set last.
    if (has(tags, "bold")) text->enableOutline(text->getTextColor(), 1);
    if (has(tags, "olBlack")) text->enableOutline(Colors::kInk, 1);
}

void UtilScene::setupCommonPropButton(Button* button, const Tags& tags) {
    if (!has(tags, "notDisColor")) button->setDisabledColor(Colors::kDisabled);

    Text* title = button->getTitleLabel();
    title->setAnchorPoint({title->getAnchorPoint().x, 0.7f});
    applyHouseFont(*title, tags);
    // The order is the reverse of that for texts: with both tags the outline in the title's own
    // colour is set last. The black here is `kBlack`, not the ink colour.
    if (has(tags, "olBlack")) title->enableOutline(kBlack, 1);
    if (has(tags, "bold")) title->enableOutline(title->getTextColor(), 1);
}

void UtilScene::setupCommonPropScrollView(ScrollView* view, const Tags& tags) {
    view->setScrollBarEnabled(has(tags, "dispBar"));
    if (!view->isScrollBarEnabled()) return;

    auto* track = create<ImageView>("Img/Common/scroll_bg.png");
    const float width = track->getContentSize().width;
    const Size size = view->getContentSize();
    // Any direction but Horizontal counts as vertical and gets its track at the right edge.
    const bool vertical = view->getDirection() != ScrollView::Direction::Horizontal;
    track->setScale9Enabled(true);
    // For a vertical view of 300 by 400 and a picture 20 wide, the track becomes 20 by 385 at
    // (287, 200), and the bar below gets the values 12 and 13.
    track->setContentSize({width, (vertical ? size.height : size.width) - 15});
    track->setPosition(vertical ? Vec2{size.width - width + 7, size.height / 2} : Vec2{size.width / 2, width - 5});
    track->setRotation(vertical ? 0 : 270);
    // `settingWidget` has already taken the tags off the view's name, so they don't end up in this
    // one.
    track->setName(view->getName() + "Bar");
    view->addProtectedChild(track, 1);
    view->setScrollBarColor(kScrollBarColor);
    view->setScrollBarWidth(width - 8, vertical ? width - 7 : width - 5);
}

void UtilScene::setVisibleNode(Node* parent, Name name, bool visible) {
    if (Node* node = find(parent, name)) node->setVisible(visible);
}

void UtilScene::setText(Node* parent, Name name, const std::string& text) {
    if (auto* widget = find<Text>(parent, name)) widget->setString(text);
}

void UtilScene::setBMText(Node* parent, Name name, const std::string& text) {
    if (auto* label = find<BitmapText>(parent, name)) label->setString(text);
}

void UtilScene::setTextColor(Node* parent, Name name, Color color) {
    if (auto* widget = find<Text>(parent, name)) widget->setTextColor(color);
}

void UtilScene::setImg(Node* parent, Name name, const std::string& path) {
    // Checked before the lookup, so an empty name or path isn't reported as a missing widget.
    if (!name.empty() && !path.empty()) setImg(find(parent, name), path);
}

bool UtilScene::setImg(Node* imageOrSprite, const std::string& path) {
    // For an image the result is that of the loading. Null and other kinds of node end in false
    // below.
    if (auto* image = dynamic_cast<ImageView*>(imageOrSprite)) return image->loadTexture(path);
    auto* sprite = dynamic_cast<Sprite*>(imageOrSprite);
    return sprite && sprite->setSpriteFrame(std::string_view(path));
}

void UtilScene::setImgColor(Node* parent, Name name, Color color) {
    Node* node = find(parent, name);
    if (dynamic_cast<ImageView*>(node) || dynamic_cast<Sprite*>(node)) node->setColor(color);
}

void UtilScene::setTitleButton(Node* parent, Name name, const std::string& text) {
    if (auto* button = find<Button>(parent, name)) button->setTitleText(text);
}

void UtilScene::setBMTitleButton(Node* parent, Name buttonName, const std::string& text, Name labelName) {
    // A missing button becomes a null parent, for which the inner lookup stays silent, so only the
    // button is reported.
    setBMText(find<Button>(parent, buttonName), labelName, text);
}

void UtilScene::setTexturesButton(Node* parent, Name name, const std::string& path, bool resize) {
    auto* button = find<Button>(parent, name);
    if (!button) return;
    button->loadTextures(path, path, path);
    // Has to follow the loading, since the size is that of the new picture.
    if (resize) button->setContentSize(button->getTextureSize());
}

void UtilScene::setButtonColor(Node* node, bool normal) {
    if (!node) return;
    // A `Text` isn't among these kinds, so its own colour isn't set here. Normal means white, so a
    // tint given by `setImgColor` isn't restored.
    if (dynamic_cast<ImageView*>(node) || dynamic_cast<Sprite*>(node) || dynamic_cast<BitmapText*>(node)) {
        node->setColor(normal ? kWhite : Colors::kDisabled);
        return;  // The colour reaches its children by itself.
    }
    for (const auto& child : node->getChildren()) setButtonColor(child, normal);
}

void UtilScene::setEnebleButton(Node* parent, Name name, bool enabled, bool tint) {
    auto* button = find<Button>(parent, name);
    if (!button) return;
    button->setEnabled(enabled);
    // Without `tint` the pictures keep their present colour, even if an earlier call greyed them.
    if (tint) setButtonColor(button, enabled);
}

void UtilScene::setButtonTextColor(Node* parent, Name name, Color color) {
    if (auto* button = find<Button>(parent, name)) button->setTitleColor(color);
}

void UtilScene::setContensSize(Node* parent, Name name, Size size) {
    if (Node* node = find(parent, name)) node->setContentSize(size);
}

void UtilScene::setSwallowTouches(Node* parent, Name name, bool swallow) {
    if (auto* widget = find<Widget>(parent, name)) widget->setSwallowTouches(swallow);
}

void UtilScene::setZOrderNode(Node* parent, Name name, int z) {
    if (Node* node = find(parent, name)) node->setLocalZOrder(z);
}

void UtilScene::addChildNode(Node* parent, Name name, Node* child) {
    // When the named node is missing, `child` is left without a parent.
    if (Node* node = find(parent, name)) node->addChild(child);
}

void UtilScene::setPositionNodeAtoB(Node* parent, Name nameA, Name nameB) {
    Node* a = find(parent, nameA);
    Node* b = find(parent, nameB);
    // Copies the raw position without converting between parents, so the two coincide when they
    // share one.
    if (a && b) a->setPosition(b->getPosition());
}

Timeline* UtilScene::playAnimationName(Node* node, const std::string& file, Name animation, bool loop, float speed) {
    return runTimeline(node, file, speed, [&](Timeline& timeline) { timeline.play(animation, loop); });
}

Timeline* UtilScene::playAnimationFrame(Node* node, const std::string& file, int frame, bool loop, float speed) {
    return runTimeline(node, file, speed, [&](Timeline& timeline) { timeline.gotoFrameAndPlay(frame, loop); });
}

}  // namespace Util
