/*
 * Provides helpers for the atelier's scenes: the veil and skip button around an animation, the
 * cost display, popups and the alignment of labels. prepare must run first, since it hangs the
 * veil that showEffect and hideEffect look up by name under btnSkip. Most helpers pass over nodes
 * that the scene lacks.
 */
#include "scenes/atelier/Workbench.h"

#include "engine/graphics/Renderer.h"
#include "framework/Prelude.h"

namespace Scenes::Workbench {
namespace {

constexpr const char* kFilter = "effectFilter";
/// Over the pictures of the scene file's "btnSkip".
constexpr int kFilterZ = 2;

/// A black veil of opacity 150 over the window. Unlike a colour layer it leaves alone the colours of what is added to
/// it: the animation of the work plays on it.
class Veil : public Node {
public:
    static constexpr std::uint8_t kOpacity = 150;

    Veil() { setContentSize(winSize()); }

    void draw(Renderer& renderer, const DrawState& state) override {
        renderer.fillRect({{}, getContentSize()}, {state.transform, kBlack.withAlpha(kOpacity) * state.tint});
    }
};

// The veil is a child of btnSkip, so hiding the button hides the veil and the animation on it too.
void setCovered(Node* root, bool covered) {
    auto* skip = find<Button>(root, "btnSkip");
    if (!skip) return;
    skip->setVisible(covered);
    skip->setEnabled(covered);
}

}  // namespace

void prepare(Node* root) {
    UtilScene::playAnimationFrame(find(root, "JarashiNode"), "Scene/Common/Header/JarashiNode.csb", 0, true);
    if (Node* skip = find(root, "btnSkip")) {
        skip->addChild(create<Veil>(), kFilterZ, kFilter);
    }
    setCovered(root, false);
}

// A cost equal to the coins held is still affordable.
bool showCost(Node* root, std::int64_t cost) {
    const UserData& user = *UserData::getInstance();
    const bool enough = cost <= user.getFreeCoin();
    UtilScene::setText(root, "lblNeedCoin", freeCoinText(cost));
    UtilScene::setText(root, "lblHaveCoin", user.getDispFreeCoin());
    UtilScene::setTextColor(root, "lblHaveCoin", enough ? kWhite : Colors::kWarning);
    return enough;
}

void showEffect(Node* root, Node* animation) {
    // Has to come before the new animation is added, as it empties the veil. It also keeps a
    // second call from stacking animations.
    hideEffect(root);
    animation->setPosition(winSize().center());
    UtilScene::addChildNode(root, kFilter, animation);
    setCovered(root, true);
}

void hideEffect(Node* root) {
    if (Node* filter = find(root, kFilter)) filter->removeAllChildren();
    setCovered(root, false);
}

void addPopup(Node* parent, Node* popup, const std::string& name) {
    // Offsets a parent that stands at the window's centre: in a window of 1280 × 720 the popup
    // goes to (-640, -360), which is then the window's corner.
    popup->setPosition(-winSize().center());
    if (parent) parent->addChild(popup, 0, name);
}

void placeAfter(Node* root, const char* before, const char* label) {
    const Node* left = find(root, before);
    Node* right = find(root, label);
    if (left && right) right->setPositionX(left->getPositionX() + left->getContentSize().width);
}

void lineUp(Node* root, std::initializer_list<const char*> labels) {
    const Node* before = nullptr;
    for (const char* name : labels) {
        Node* label = find(root, name);
        // Whole positions only: 100.5 plus a width of 40.3 gives 140. placeAfter keeps the
        // fraction.
        if (before && label) label->setPositionX(std::trunc(before->getPositionX() + before->getContentSize().width));
        // A missing label breaks the chain, so the label after it keeps its position.
        before = label;
    }
}

}  // namespace Scenes::Workbench
