/*
 * Turns a parsed blueprint into a tree of engine nodes. A table picks the class of a node from the
 * kind of its element, then a builder applies the attributes in a fixed order: contents, size,
 * behaviour, name, looks, place, children and lastly the looping animation. Later steps read what
 * earlier ones have set on the node, so the order matters. Children are built by the same path,
 * with the room inside their parent as the size to measure from. A fault in the blueprint ends the
 * build with a SceneError.
 */
#include "engine/loader/NodeBuilder.h"

#include <algorithm>

#include "engine/loader/Timeline.h"
#include "engine/loader/Track.h"
#include "engine/media/VideoPlayer.h"
#include "engine/media/WebView.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"

namespace engine::loader {

namespace {

// Timelines started by a "play" attribute run at half speed, so 60 frames take two seconds instead
// of one.
constexpr float kDecorationSpeed = 0.5f;

template <class T>
Node* make() {
    return create<T>();
}

// The kind is looked up by exact match. A kind that is not in the table throws, so the builder
// never holds a null node from here.
Node* makeNode(const Blueprint& blueprint) {
    static constexpr std::pair<std::string_view, Node* (*)()> kKinds[] = {
        {"node", make<Node>},       {"scene", make<Layer>},    {"sprite", make<Sprite>},
        {"image", make<ImageView>}, {"text", make<Text>},      {"label", make<BitmapText>},
        {"button", make<Button>},   {"slider", make<Slider>},  {"checkbox", make<CheckBox>},
        {"bar", make<LoadingBar>},  {"layout", make<Layout>},  {"scroll", make<ScrollView>},
        {"list", make<ListView>},   {"pages", make<PageView>}, {"zoom", make<ZoomScrollView>},
        {"edit", make<EditBox>},    {"web", make<WebView>},    {"video", make<VideoPlayer>}};
    for (const auto& [kind, maker] : kKinds) {
        if (kind == blueprint.kind) return maker();
    }
    throw SceneError(blueprint.where, "<" + blueprint.kind + "> is neither an element nor a style");
}

Vec2 readAnchor(const Attribute& anchor) {
    // The space is looked for first, so that a pair with a minus sign, such as "-0.5 1", is not
    // split at its "-" below.
    if (anchor.value.find(' ') != std::string::npos) return anchor.pair();
    Vec2 point = kAnchorCenter;
    // Each side shifts the point away from the centre. From a centre of (0.5, 0.5), "left-bottom"
    // adds (-0.5, 0) and (0, -0.5) and ends at (0, 0); the order of the sides makes no difference.
    for (const Attribute& side : anchor.split("-")) {
        point += side.choice<Vec2>(
            {{"center", {}}, {"left", {-0.5, 0}}, {"right", {0.5, 0}}, {"bottom", {0, -0.5}}, {"top", {0, 0.5}}});
    }
    return point;
}

Slicing readSlicing(const Attribute& slice) {
    if (slice.value == "pill") return {Slicing::Pill};
    const float border = slice.number();
    // 0 turns slicing off and 1 stands for thirds, so neither can be used as a border width.
    // Another number, such as 12, is the border itself.
    return {border == 0 ? Slicing::None : border == 1 ? Slicing::Thirds : Slicing::Border, border};
}

/// Makes the node of one element, and notes which attributes it has used so that it can object to the rest.
class Builder {
public:
    Builder(const Blueprint& blueprint, Size parentSize)
        : blueprint_(blueprint), parentSize_(parentSize), node_(makeNode(blueprint)) {}

    Node* build(bool isRoot) {
        // Contents come before the size, because setSize() reads the natural size of the node and
        // whether its picture is sliced.
        setUp<Sprite, PictureWidget, Button, CheckBox, Slider, LoadingBar, Layout, TextWidget, EditBox>();
        setSize();
        // These follow setSize(), because an "inner" size is measured against the content size of
        // the node.
        setUp<Widget, ScrollView, ListView, ZoomScrollView, WebView, VideoPlayer>();
        setName();
        setLooks();
        setPlace(isRoot);
        addChildren();
        // Runs after the children and the place are set: tracks look up nodes by name below this
        // one and take their resting positions.
        if (const auto* range = take("play")) loop(*range);
        for (const auto& [name, attribute] : blueprint_.attributes) {
            // Compares addresses, not names, so take() must record the very attribute that is
            // stored in the blueprint. An attribute that no step has asked for is an error, which
            // catches misspelt names.
            if (std::ranges::count(taken_, &attribute) == 0)
                attribute.reject("is unknown to <" + blueprint_.kind + ">");
        }
        return node_;
    }

private:
    /// An empty value counts as none, so that a style can pass on a parameter that was not given.
    const Attribute* take(std::string_view name) {
        const Attribute* attribute = blueprint_.find(name);
        // Recorded even when the value is empty, or build() would reject the attribute as unknown.
        if (attribute) taken_.push_back(attribute);
        return attribute && !attribute->value.empty() ? attribute : nullptr;
    }

    // Tries the kinds in the order listed and calls the overload for each one that the node can be
    // cast to. A node that matches a base class and a derived one is set up for both.
    template <class... Kinds>
    void setUp() {
        const auto ifKind = [this](auto* node) {
            if (node) this->setUp(*node);
        };
        (ifKind(dynamic_cast<Kinds*>(node_)), ...);
    }

    void setUp(Sprite& sprite) {
        if (const auto* a = take("image")) sprite.setSpriteFrame(std::string_view(a->value));
    }

    void setUp(Widget& widget) {
        if (const auto* a = take("touch")) widget.setTouchEnabled(a->flag());
        if (const auto* a = take("swallow")) widget.setSwallowTouches(a->flag());
        if (const auto* a = take("enabled")) widget.setEnabled(a->flag());
    }

    void setUp(PictureWidget& widget) {
        if (const auto* a = take("image")) widget.loadTexture(a->value);
        if (const auto* a = take("slice")) widget.setSlicing(readSlicing(*a));
    }

    void setUp(Button& button) {
        if (const auto* a = take("pressed")) button.loadTexturePressed(a->value);
        if (const auto* a = take("disabled")) button.loadTextureDisabled(a->value);
        // Looks with find() and leaves it to the set-up of the label to take the attributes.
        // Without "text" or "fontSize" the label is not touched, so a "color" alone is not used
        // here.
        if (blueprint_.find("text") || blueprint_.find("fontSize")) setUp(*button.getTitleLabel());
    }

    void setUp(CheckBox& box) {
        if (const auto* a = take("mark")) box.loadMarkTexture(a->value);
        if (const auto* a = take("checked")) box.setSelected(a->flag());
    }

    void setUp(Slider& slider) {
        if (const auto* a = take("bar")) slider.loadBarTexture(a->value);
        if (const auto* a = take("knob")) slider.loadKnobTexture(a->value);
        if (const auto* a = take("percent")) slider.setPercent(a->integer());
    }

    void setUp(LoadingBar& bar) {
        if (const auto* a = take("percent")) bar.setPercent(a->number());
    }

    void setUp(Layout& layout) {
        if (const auto* a = take("fill")) layout.setBackGroundColor(a->color());
        if (const auto* a = take("clip")) layout.setClippingEnabled(a->flag());
    }

    void setUp(TextWidget& text) {
        // Starts from the style that the widget already has, so attributes that are not given keep
        // its defaults.
        text.setStyle(readStyle(text.getStyle()));
        if (const auto* a = take("fit")) text.setShrinkToFit(a->flag());
        if (const auto* a = take("text")) text.setString(a->text());
    }

    void setUp(EditBox& box) {
        box.setStyle(readStyle(box.getStyle()));
        if (const auto* a = take("text")) box.setText(a->text());
        if (const auto* a = take("placeholder")) box.setPlaceHolder(a->text());
        if (const auto* a = take("limit")) box.setMaxLength(a->integer());
    }

    void setUp(ScrollView& view) {
        using Direction = ScrollView::Direction;
        if (const auto* a = take("direction")) {
            view.setDirection(a->choice<Direction>(
                {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}, {"both", Direction::Both}}));
        }
        if (const auto* a = take("inner")) view.setInnerContainerSize(readInnerSize(*a));
        if (const auto* a = take("bounce")) view.setBounceEnabled(a->flag());
        if (const auto* a = take("thumb")) view.loadScrollBarTexture(a->value);
        if (const auto* a = take("scrollBar")) view.setScrollBarEnabled(a->flag());
    }

    void setUp(ListView& list) {
        if (const auto* a = take("gap")) list.setItemsMargin(a->number());
        if (const auto* a = take("snap")) list.setCenterSnapEnabled(a->flag());
    }

    void setUp(ZoomScrollView& view) {
        if (const auto* a = take("inner")) view.setInnerSize(readInnerSize(*a));
        if (const auto* a = take("zoom")) view.setZoomRange(a->pair().x, a->pair().y);
    }

    void setUp(WebView& view) {
        if (const auto* a = take("html")) view.loadHTMLString(a->value);
    }

    void setUp(VideoPlayer& player) {
        if (const auto* a = take("movie")) {
            player.setFileName(a->value);
            player.play();
        }
    }

    Size readInnerSize(const Attribute& inner) const {
        // Uses the size of the node itself, not that of its parent, as the base for the pair.
        const Vec2 size = inner.pair(node_->getContentSize());
        return {size.x, size.y};
    }

    TextStyle readStyle(TextStyle style) {
        if (const auto* a = take("font")) style.fontName = a->value;
        if (const auto* a = take("fontSize")) style.fontSize = a->number();
        if (const auto* a = take("color")) style.color = a->color();
        if (const auto* a = take("outline")) {
            const auto parts = a->split();
            // Both parts must be there, since parts[0] and parts[1] are read without a further
            // check.
            if (parts.size() != 2) a->reject("needs a colour and a width");
            style.outlineColor = parts[0].color();
            style.outlineSize = parts[1].integer();
        }
        if (const auto* a = take("align")) {
            style.horizontal =
                a->choice<HAlign>({{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
        }
        if (const auto* a = take("valign")) {
            style.vertical =
                a->choice<VAlign>({{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
        }
        return style;
    }

    // Applies "w" and "h", which are measured against the parent. With neither, the node keeps its
    // natural size; with one, the other comes from the natural size or, for a picture that keeps
    // its shape, from its proportions.
    void setSize() {
        const Attribute* width = take("w");
        const Attribute* height = take("h");
        if (!width && !height) return;
        // A text does not lend its measured size: if just "w" is given, its height is that of a
        // default Size.
        const Size natural = dynamic_cast<TextWidget*>(node_) ? Size() : node_->getContentSize();
        Size size{width ? width->number(parentSize_.width) : natural.width,
                  height ? height->number(parentSize_.height) : natural.height};

        const auto* picture = dynamic_cast<PictureWidget*>(node_);
        // A sliced picture can stretch without distortion, so it is not held to its proportions.
        const bool keepsShape = picture ? !picture->isSliced() : dynamic_cast<Sprite*>(node_) != nullptr;
        // A picture of 200 by 100 with a "w" of 50 gets a height of 100 * 50 / 200 = 25. The test
        // for positive sides keeps a node without a natural size from dividing by zero. When both
        // sides are given, neither is changed.
        if (keepsShape && natural.width > 0 && natural.height > 0) {
            if (!height) size.height = natural.height * size.width / natural.width;
            if (!width) size.width = natural.width * size.height / natural.height;
        }
        node_->setContentSize(size);
    }

    void setName() {
        const Attribute* tags = take("tags");
        const Attribute* written = take("name");
        std::string name = written ? written->value : "";
        // "ok" with the tags "a" becomes "ok@a", and a node without a name becomes "@a". A name
        // that already has an "@" keeps its own tags, and "tags" is then ignored. Track lookup
        // disregards the part from the "@" on.
        if (tags && name.find('@') == std::string::npos) name += "@" + tags->value;
        node_->setName(std::move(name));
    }

    void setLooks() {
        if (const auto* a = take("scale")) node_->setScale(a->pair().x, a->pair().y);
        if (const auto* a = take("rotate")) node_->setRotation(a->number());
        if (const auto* a = take("z")) node_->setLocalZOrder(a->integer());
        if (const auto* a = take("opacity")) node_->setOpacity(a->integer());
        if (const auto* a = take("tint")) node_->setColor(a->color());
        if (const auto* a = take("visible")) node_->setVisible(a->flag());
    }

    void setPlace(bool isRoot) {
        if (const auto* a = take("anchor")) node_->setAnchorPoint(readAnchor(*a));
        // The anchor is set first because it also picks the default place: the point of the parent
        // that matches the anchor of the node. A root starts at the origin instead.
        Vec2 position = isRoot ? Vec2() : parentSize_.at(node_->getAnchorPoint());
        if (const auto* a = take("x")) position.x = a->number(parentSize_.width);
        if (const auto* a = take("y")) position.y = a->number(parentSize_.height);
        if (const auto* a = take("step")) {
            const Vec2 step = a->pair(parentSize_);
            // Added to the position, whereas "x" and "y" replace it. A step of "10 0" with steps.x
            // at 3 moves the node 30 to the right.
            position += {step.x * blueprint_.steps.x, step.y * blueprint_.steps.y};
        }
        node_->setPosition(position);
    }

    void addChildren() {
        Node* parent = node_;
        Size room = node_->getContentSize();
        // What a zoom view holds must go into its container, not into the view itself.
        if (const auto* zoom = dynamic_cast<ZoomScrollView*>(node_)) parent = zoom->getContainer();
        // Children of a "scroll" are laid out in the whole scrolled area, not in the visible
        // window. The cast relies on makeNode() giving this kind a ScrollView.
        if (blueprint_.kind == "scroll") room = static_cast<ScrollView*>(node_)->getInnerContainerSize();
        for (const Blueprint& child : blueprint_.children) parent->addChild(Builder(child, room).build(false));
    }

    void loop(const Attribute& range) {
        const auto timeline = makeRef<Timeline>(std::make_shared<Timeline::Ranges>(compileRanges(blueprint_, *node_)));
        // Checked here because Timeline::play() merely reports an unknown name, while a wrong name
        // in a scene file should stop the load.
        if (range.value != "*" && !timeline->hasAnimation(range.value)) range.reject("is not one of its timelines");
        // "*" loops from frame 0 to the end of the last range; a name loops that range alone.
        range.value == "*" ? timeline->gotoFrameAndPlay(0, true) : timeline->play(range.value, true);
        timeline->setTimeSpeed(kDecorationSpeed);
        node_->runAction(timeline);
    }

    // Held by reference, as are the entries of `taken_`, so the blueprint must outlive the
    // builder.
    const Blueprint& blueprint_;
    Size parentSize_;
    Node* node_;
    std::vector<const Attribute*> taken_;
};

}  // namespace

Node* buildRoot(const Blueprint& blueprint) {
    // The root has no parent, so its sizes and coordinates are measured against the window.
    return Builder(blueprint, Director::getInstance()->getWinSize()).build(true);
}

}  // namespace engine::loader
