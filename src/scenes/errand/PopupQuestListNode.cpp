/*
 * Joins the set-up popup's view to its model. Player actions arrive as view callbacks, change the
 * model or send the request, and showPage then has the view build the next page. The model
 * remembers the page shown and the one before it, and that memory decides where a chosen quest
 * leads.
 */
#include "scenes/errand/PopupQuestListNode.h"

#include "framework/Prelude.h"
#include "net/CatListApi.h"

namespace Scenes {
namespace {

using Page = PopupQuestListModel::QuestViewType;

void leaveForClothes(Id catId) {
    auto* api = Network::CatListApi::getInstance();
    api->setDetailType(Network::CatListApi::DetailType::Equip);
    api->setCharId(catId);
    UtilScene::getInstance()->replaceScene(SceneId::CAT_DETAIL, true);
}

}  // namespace

void PopupQuestListNode::createModule() {
    popupName = "PopupQuestListView";
    initModule();

    PopupQuestListModel* model = getModel();
    PopupQuestListView* view = getView();
    // Changing the errand of a decided team leads straight back to that team.
    view->selectQuestCallback = [this, model](Id questId) {
        model->setQuest(questId);
        // On the first visit the page before the list is None, which showPage treats as the team
        // page; coming from Confirm, it is Confirm.
        showPage(model->getQuestViewTypePre());
    };
    view->questRewardCallback = [model, view](Id questId) {
        model->setQuest(questId);
        view->createPopupReward();
    };
    view->selectMemberCallback = [model, view](Id catId) {
        if (model->addMember(catId)) view->updateMember();
    };
    view->decideMemberCallback = [this, model] {
        model->decideMembers();
        showPage(Page::Confirm);
    };
    // createPopupReward sets no page type itself, so the model still names the page the rewards
    // were opened from.
    view->reopenCallback = [this, model] { showPage(model->getQuestViewType()); };
    view->backToListCallback = [this] { showPage(Page::List); };
    view->backToMemberCallback = [this] { showPage(Page::Member); };
    view->clothCallback = leaveForClothes;
    view->startQuestCallback = [model] { model->sendQuestStart(); };
    // The map hears of the close at once, and the popup cannot be closed in the tutorial.
    view->closeCallback = [this] {
        if (isTutorial()) return;
        callBtnClose();
        closePopup();
    };
    // The callback is looked up when the answer comes, so the owner may set it after createModule.
    model->startAnswerCallback = [this] { questStartCallback(); };
}

void PopupQuestListNode::showQuestList(Id areaId) {
    getModel()->getData(areaId);
    showPage(Page::List);
}

void PopupQuestListNode::showPage(Page page) {
    switch (page) {
        case Page::List: getView()->createPopupQuestList(); break;
        case Page::None:
        case Page::Member: getView()->createPopupQuestMember(); break;
        case Page::Confirm:
            // Deciding on an empty team builds nothing, and the team page stays up.
            if (!getModel()->getMemberList().empty()) getView()->createPopupQuestConfirm();
            break;
    }
}

}  // namespace Scenes
