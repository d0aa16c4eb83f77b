/*
 * Connects the cat popup's view with its model. A stroke goes from the view to the model as a
 * request, and strokeDoneCallback brings the answer back to move the gauge and the cat; coins and
 * videos take the same round trip to refresh the hearts. createModule wires the callbacks, and
 * setCatId has to follow it to load a cat and show it.
 */
#include "scenes/home/PopupCatNode.h"

#include "framework/Prelude.h"
#include "net/CatListApi.h"
#include "scenes/atelier/AtelierScene.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

using DetailType = Network::CatListApi::DetailType;

void showDetail(Id charId, DetailType tab) {
    // The cat and the tab are left on the shared api object, so they outlast this popup when the
    // scene is replaced.
    auto* api = Network::CatListApi::getInstance();
    api->setCharId(charId);
    api->setDetailType(tab);
    UtilScene::getInstance()->replaceScene(SceneId::CAT_DETAIL, true);
}

}  // namespace

void PopupCatNode::createModule() {
    initModule();
    TutorialManager::enterNode(this);

    PopupCatView* view = getView();
    view->closeCallback = [this] { close(); };
    view->detailCallback = [this] { showDetail(getModel()->getCharId(), DetailType::Profile); };
    view->clothCallback = [this] { showDetail(getModel()->getCharId(), DetailType::Equip); };
    view->orderCallback = [this](bool hasPresents) { answerOrder(hasPresents); };
    view->shortStoryCallback = [this] { playShortStory(); };
    wireStrokes();
}

void PopupCatNode::wireStrokes() {
    PopupCatModel* model = getModel();
    PopupCatView* view = getView();
    // A free stroke skips the request and plays at once.
    view->strokeCallback = [=] { view->getIsFreeStroke() ? view->showStroke() : model->sendStroke(); };
    view->addByCoinCallback = [=] { model->sendStrokeReset(); };
    view->addByVideoCallback = [=] { model->sendStrokeVideo(); };
    model->strokeDoneCallback = [=] {
        // showStroke takes the gauge's target from the model, so the new purr value has to be read
        // first.
        model->reload();
        view->showStroke();
    };
    model->coinDoneCallback = [=] {
        view->showAddStrokeEndCoin();
        view->updateStroke();
    };
    model->videoDoneCallback = [=] {
        view->showAddStrokeEndVideo();
        view->updateStroke();
    };
}

void PopupCatNode::setCatId(Id charId) {
    // The view takes the name and the id from the model, so the model is filled before anything is
    // shown.
    getModel()->setCharId(charId);
    getView()->showPopupCat();
}

void PopupCatNode::close() {
    callBtnClose();
    removeFromParent();
}

void PopupCatNode::playShortStory() {
    const auto stories = getModel()->getMStoryListShortStory();
    // A cat without short stories plays nothing, as there is nothing to pick from.
    if (!stories.empty()) playStoryFromHome(Random::pick(stories).story_id);
}

void PopupCatNode::answerOrder(bool hasPresents) {
    if (hasPresents) return getView()->showOrderConfirmPopup();
    AtelierScene::goTo(AtelierScene::ViewType::Present);
}

}  // namespace Scenes
