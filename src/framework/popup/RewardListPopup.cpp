/*
 * Turns the outcome of a reward request into a popup. With at least one line it loads the list
 * layout, adds a striped row for each reward and shows the error label if anything was left.
 * Without lines it falls back to a plain notice, which uses neither the title nor `isAnyLeft`.
 */
#include "framework/popup/RewardListPopup.h"

#include "framework/Prelude.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/widgets/Lists.h"

namespace Scenes {
namespace {

// The half row shows that the list goes on. A list 250 high gets rows of 250 / 2.5 = 100.
constexpr float kRowsInView = 2.5f;

void fillList(ListView* list, const ReceivedRewards& received, Node* limitNote) {
    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kRowsInView};
    for (const auto& [picture, text] : received.lines) {
        Node* cell = UtilScene::loadCSB("Scene/Home/PopupReward/RewardCellNode.csb");
        UtilScene::addChildNode(cell, "nodeItem", picture);
        UtilScene::setText(cell, "lblIName", text);
        // The count is read before the row is pushed, so it equals the new row's index: 0 for the
        // first, 1 for the second.
        UtilScene::setImg(cell, "imgBg", stripePath(list->getItemCount()));
        pushStripedRow(list, rowSize, cell);
    }
    if (limitNote) limitNote->removeFromParent();
    if (!received.isOverLimit || !limitNote) return;
    // The note is no reward, and has no stripe.
    auto* row = create<Layout>(rowSize);
    row->addChild(limitNote);
    list->pushBackCustomItem(row);
}

}  // namespace

PopupNode* createRewardListPopup(const ReceivedRewards& received) {
    if (received.lines.empty()) {
        std::string message = "受け取れなかったプレゼントがあります。\n";
        if (received.isOverLimit) message += "\n所持数の上限を超えるアイテムは\nプレゼントボックスに残ります。";
        return PopupNode::createNotice("", message);
    }

    Node* content = UtilScene::loadCSB("Scene/Home/PopupReward/RewardListNode.csb");
    if (auto* list = find<ListView>(content, "list")) fillList(list, received, find(content, "lblMsg"));
    UtilScene::setText(content, "lblTitle", received.title);
    UtilScene::setVisibleNode(content, "lblError", received.isAnyLeft);
    forEachNumbered(content, "effectNode", [](Node* holder, int) { holder->addChild(SSEffectNode::createGlitter()); });

    PopupNode* popup = PopupNode::createNode();
    // The popup's own title stays empty because the content carries its title in "lblTitle".
    popup->addContentWithOneBtn(content, PopupType::Middle, false, "", "OK");
    return popup;
}

}  // namespace Scenes
