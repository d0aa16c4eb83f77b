/*
 * Shows the prizes of the last draw and offers to accept them, draw again or go on to equip them.
 * The model copies the rewards and the payment from the network singletons, the view chooses its
 * layout by the number of prizes, and the node decides what follows. Accepting and retrying merely
 * start the closing; the matching callback runs once the popup has closed, and then the node
 * removes itself. In the tutorial the first is disabled and the second hidden.
 */
#include "scenes/gacha/PopupResultNode.h"

#include "framework/Prelude.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/popup/PopupInfoNodes.h"
#include "framework/widgets/ItemThumbNode.h"
#include "net/GachaPlayApi.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

constexpr const char* kShineFile = "Scene/Common/Effect/Shine2Node.csb";
// The first row takes five prizes and the second the rest: 10 split into 5 and 5, 11 into 5 and 6.
constexpr int kFirstRow = 5;
constexpr float kBestScale = 1.3f;

void showNewIcon(Node* card, const ValueMap& reward) {
    showLooping(find(card, "newIcon"), UtilTool::getBool(reward, "isNew"), "Scene/Common/NewIconNode.csb");
}

// Cards are numbered from 1 straight across both rows, so index 5 looks for thumbNode6 in the
// second row.
void setItemData(Node* row, int index, const ValueMap& reward) {
    Node* card = find(row, fmt::format("thumbNode{}", index + 1));
    showNewIcon(card, reward);
    Node* holder = find(card, "thumb");
    if (!holder) return;
    holder->addChild(createPrizeThumb(UtilTool::getInt64(reward, "equip_id"), "獲得ノラフク詳細"));
    holder->addChild(SSEffectNode::createGlitter());
    // Index 0 is the best prize, and its thumbnail alone is enlarged.
    if (index == 0) holder->setScale(kBestScale);
}

}  // namespace

// The tap handler holds its own copies of the id and the title, so the caller's string need not
// outlive the call. The details go to the scene and not under the thumbnail.
Node* createPrizeThumb(Id equipId, const std::string& detailsTitle) {
    ItemThumbNode* thumb = ItemThumbNode::createNode();
    thumb->showThumbnail(ThumbType::Equip, equipId, ThumbSize::Large, false);
    thumb->setEquipPartsId(true);
    thumb->tapCallback = [equipId, detailsTitle] {
        PopupEquipInfoNode* details = PopupEquipInfoNode::createNode();
        details->load(detailsTitle, equipId);
        addToScene(details);
    };
    return thumb;
}

// Has to run after the draw has been answered, because it reads what the singletons hold about the
// last play.
void PopupResultModel::initModel() {
    const auto* list = Network::GachaListApi::getInstance();
    gachaRewardList = Network::GachaPlayApi::getInstance()->getResponseReward();
    retryOffer = {.type = list->getLastPlayGachaPaymentId(),
                  .count = list->getLastPlayGachaPaymentNum(),
                  .play = list->getLastPlayGachaCount()};
}

void PopupResultView::initView() {
    Node* content = load("Scene/Gacha/ResultNode.csb");
    if (content) owner()->setContentSize(content->getContentSize());
    popup_ = PopupNode::createNode();
    popup_->addContent(content, PopupType::Large, false, "フクビキ結果");
    popup_->openedCallback = TutorialManager::advance;
    // Read when the popup closes and not now, which lets createModule assign the view's
    // closedCallback after this method has run.
    popup_->closedCallback = [this] { closedCallback(); };
    owner()->addChild(popup_, 0, "popupNode");
    initBtn();
    Sound::SoundManager::getInstance()->playSE(Sound::SE_EVENT_ORDER);

    // Any other number of prizes leaves the file's layout as it is.
    const ValueVector& rewards = getModel()->gachaRewardList;
    const std::size_t count = rewards.size();
    if (count != 1 && count != 10 && count != 11) return;
    setVisible("nodeItem1", count == 1);
    // The first row is shared by the layouts for 10 and 11 prizes, which differ in their second
    // row.
    setVisible("nodeItem5", count != 1);
    setVisible("nodeItem10", count == 10);
    setVisible("nodeItem11", count == 11);
    count == 1 ? dispItemCount1(rewards.front().asValueMap()) : dispItemCount(rewards);
}

void PopupResultView::initBtn() {
    const bool isTutorial = UserData::getInstance()->isTutorial();
    // The address is bound and not the callback's present value, since createModule fills it in
    // later.
    bind("btnEquip", &equipCallback);
    bind("btnOk", &okCallback);
    setEnabled("btnOk", !isTutorial, false);

    const GachaOffer& offer = getModel()->retryOffer;
    // A free daily draw can't be repeated on the same terms, so it gets no retry button. Leaving
    // here also skips the badge's animation.
    if (isTutorial || offer.isDayFree()) return setVisible("btnRetry", false);
    offer.showOn(widget("btnRetry"));
    bindButton(widget("btnRetry"), "btn", &retryCallback);
    UtilScene::playAnimationFrame(widget("BallonBadge"), "Scene/Gacha/BallonBadgeNode.csb", 0, true);
}

void PopupResultView::dispItemCount1(const ValueMap& reward) {
    PopupEquipInfoModel& prize = *create<PopupEquipInfoModel>();
    prize.getDataByEquipId(UtilTool::getInt64(reward, "equip_id"));
    // An id of -1 after the lookup means that no such clothes were found, and the card is left as
    // its file has it.
    if (prize.equip.equip_id == -1) return;

    auto* thumb = ItemThumbNode::createPicture(ThumbType::Equip, prize.equip.equip_id, ThumbSize::Large);
    thumb->setEquipPartsId(true);
    thumb->showUnderText("");
    thumb->addChild(SSEffectNode::createGlitter());

    Node* card = widget("nodeItem1");
    UtilScene::addChildNode(card, "nodeItem", thumb);
    showLooping(find(card, "effectNode"), true, kShineFile);
    setText("lblName", prize.equip.name);
    setText("lblInfo", prize.equip.description);
    setText("lblSkillName", prize.getSkillName());
    setText("lblSkillDetail", prize.skill.description);
    setText("lblAtk", std::to_string(prize.equip.atk));
    setText("lblLevel", fmt::format("{} / {}", prize.getLevel(), prize.getMaxLevel()));
}

// Expects 10 or 11 rewards, as initView ensures: any count but 10 would pick the layout for 11.
void PopupResultView::dispItemCount(const ValueVector& rewards) {
    const std::array rows{"nodeItem5", rewards.size() == 10 ? "nodeItem10" : "nodeItem11"};
    showLooping(find(widget(rows[0]), "effectNode"), true, kShineFile);
    for (int index = 0; index < std::ssize(rewards); ++index) {
        setItemData(widget(rows[index < kFirstRow ? 0 : 1]), index, rewards[index].asValueMap());
    }
}

void PopupResultNode::createModule() {
    initModule();
    PopupResultView* view = getView();
    view->okCallback = [view] { view->closePopup(); };
    view->retryCallback = [this, view] {
        // Set before the closing starts, because closedCallback reads it to choose between the two
        // outcomes.
        isRetry_ = true;
        view->closePopup();
    };
    view->equipCallback = [this] { equipCallback(); };
    view->closedCallback = [this] {
        isRetry_ ? retryCallback() : closeCallback();
        // Last, since it may free the node, and the callbacks above are its members.
        removeFromParent();
    };
    TutorialManager::enterNode(this);
}

}  // namespace Scenes
