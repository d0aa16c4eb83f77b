/*
 * Walks the player through handing over the presents of one order: a question, the request to the
 * server, a note that it is done, and an offer to play the story. The node stores the order in the
 * model first, as each later step reads it from there. createModule links the steps: the view's
 * yes runs orderClear, and its completion opens the note, whose button opens the last question.
 * The callbacks reach back into the node, its view and its model, so the node stays in the scene
 * until the end.
 */
#include "scenes/home/PopupStoryConfirmNode.h"

#include "data/master/MStory.h"
#include "framework/Prelude.h"
#include "framework/base/Cursol.h"
#include "framework/popup/PopupThumbNode.h"
#include "net/MissionApi.h"
#include "platform/TapjoyInterface.h"
#include "scenes/home/GardenParts.h"

namespace Scenes {

using namespace DataBase;

// The first reward's object_id is taken as the story and later rewards are ignored. Callers test
// for the 0 of an empty list before they use the id.
Id PopupStoryConfirmModel::getStoryId() const {
    const auto& rewards = std::get<std::vector<MMissionReward>>(order_);
    return rewards.empty() ? 0 : rewards.front().object_id;
}

std::string PopupStoryConfirmModel::getPresentName(Id presentId) {
    return MPresentDao::getInstance()->selectById(presentId).name;
}

void PopupStoryConfirmModel::orderClear() {
    auto* api = Network::MissionApi::getInstance();
    api->setMissionId(getMission().mission_id);
    // Registered before either request is sent, so the tutorial's and the ordinary one both end in
    // completeCallback.
    api->whenCompleted(this, [this](auto) { completeCallback(); });
    // The tutorial has its own request and leaves here, so no unlock event is tracked for it.
    if (UserData::getInstance()->isTutorial()) return api->sendTutorialMissionComplete();

    if (getStoryId() != 0) {
        const Id charId = MStoryDao::getInstance()->selectById(getStoryId()).char_id;
        TapjoyInterface::getInstance()->trackEvent(TapjoyInterface::TarackType::StoryUnlock, std::to_string(charId),
                                                   "");
    }
    api->sendMissionComplete();
}

// For presents, condition_filter is the present's id and condition_value the number wanted. With a
// value of 3 and an empty suffix the name reads "…を3個"; the question adds its own ending through
// the suffix.
ValueMap PopupStoryConfirmView::describePresents(std::string_view suffix) const {
    const MMission& order = getModel()->getMission();
    const std::string name = getModel()->getPresentName(order.condition_filter);
    return {{"name", fmt::format("{}を{}個{}", name, order.condition_value, suffix)},
            {"item_id", std::to_string(order.condition_filter)}};
}

void PopupStoryConfirmView::showOrderConfirmPopup() {
    if (getModel()->getMission().mission_id <= 0) return;
    auto* question = PopupThumbTwoBtnNode::createNode();
    question->show(ThumbType::Present, describePresents("プレゼントして、"), "ストーリーを解放しますか？",
                   Sound::SE_NONE);
    question->onDecided = [this] { orderCallback(); };
    // "はい" takes this callback's place, so the owner stays for the later steps.
    question->getPopupNode()->closedCallback = [this] { owner()->removeFromParent(); };
    // The question hangs under the owner, so removing the owner takes it away too. The later
    // popups are added to the scene on their own.
    owner()->addChild(question);
    addToScene(owner(), ZOrder::kMenuPopup);
}

void PopupStoryConfirmView::showOrderCompletePopup() {
    if (getModel()->getMission().mission_id <= 0) return;
    auto* note = PopupThumbOneBtnNode::createNode();
    note->show(ThumbType::Present, describePresents(""), "プレゼントしました。", Sound::SE_NONE);
    note->onDecided = [this] { showStoryPlayPopup(); };
    addToScene(note, ZOrder::kMenuPopup);
}

void PopupStoryConfirmView::showStoryPlayPopup() {
    auto* question = PopupNode::createQuestion("", "ストーリーを再生します。\nよろしいですか？");
    // The id is copied into the callback, so playing the story needs neither the view nor the
    // model.
    question->btnRightCallback = [storyId = getModel()->getStoryId()] {
        if (storyId != 0) playStoryFromHome(storyId);
    };
    question->closedCallback = [this] {
        finishCallback();
        owner()->removeFromParent();
    };
    if (UserData::getInstance()->isTutorial()) {
        // The tutorial closes the way out on the left, which leaves the right button as the one to
        // press.
        question->setLeftButtonEnable(false);
        pointAt(question->getView()->part("btnRight"), "tutorialCellCursol", CursolType::Top);
    }
    addToScene(question, ZOrder::kMenuPopup);
}

void PopupStoryConfirmNode::createModule() {
    initModule();
    // The lambda reads the node's finishCallback only when it is called, so it may be set after
    // this method has run.
    getView()->finishCallback = [this] { finishCallback(); };
    getView()->orderCallback = [this] { getModel()->orderClear(); };
    getModel()->completeCallback = [this] { getView()->showOrderCompletePopup(); };
}

void PopupStoryConfirmNode::showOrderConfirmPopup(const MissionData& order) {
    getModel()->setMissionData(order);
    getView()->showOrderConfirmPopup();
}

}  // namespace Scenes
