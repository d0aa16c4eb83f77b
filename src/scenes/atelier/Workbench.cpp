#include "scenes/atelier/Workbench.h"

#include "framework/Prelude.h"

namespace Scenes::Workbench {
namespace {

constexpr const char* kFilter = "effectFilter";
constexpr int kStageZ = 2;

void setCovered(Node* root, bool covered) {
    auto* skip = find<Button>(root, "btnSkip");
    if (!skip) return;
    skip->setVisible(covered);
    skip->setEnabled(covered);
    // A popup's title and close button otherwise lie over its contents.
    for (Node* above = root; above; above = above->getParent()) {
        if (auto* popup = dynamic_cast<PopupNode*>(above)) popup->getContents()->setLocalZOrder(covered ? 1 : 0);
    }
}

}  // namespace

void prepare(Node* root) {
    UtilScene::playAnimationFrame(find(root, "JarashiNode"), "Scene/Common/Header/JarashiNode.csb", 0, true);
    if (Node* skip = find(root, "btnSkip")) {
        skip->addChild(createSceneFilter());
        skip->addChild(create<Node>(), kStageZ, kFilter);
    }
    setCovered(root, false);
}

bool showCost(Node* root, std::int64_t cost) {
    const UserData& user = *UserData::getInstance();
    const bool enough = cost <= user.getFreeCoin();
    UtilScene::setText(root, "lblNeedCoin", freeCoinText(cost));
    UtilScene::setText(root, "lblHaveCoin", user.getDispFreeCoin());
    UtilScene::setTextColor(root, "lblHaveCoin", enough ? kWhite : Colors::kWarning);
    return enough;
}

void showEffect(Node* root, Node* animation) {
    hideEffect(root);
    animation->setPosition(winSize().center());
    UtilScene::addChildNode(root, kFilter, animation);
    setCovered(root, true);
}

void hideEffect(Node* root) {
    if (Node* filter = find(root, kFilter)) filter->removeAllChildren();
    setCovered(root, false);
}

void lineUp(Node* root, std::initializer_list<const char*> labels) {
    const Node* before = nullptr;
    for (const char* name : labels) {
        Node* label = find(root, name);
        if (before && label) label->setPositionX(std::trunc(before->getPositionX() + before->getContentSize().width));
        before = label;
    }
}

}  // namespace Scenes::Workbench
