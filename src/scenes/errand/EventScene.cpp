/*
 * Sets up the event screen's layout, music and buttons. The start runs from sendApi through the
 * model's initCallback to the view's initView, so createModule must have set that callback first.
 * The three ways out share one callback and differ only in the scene id bound to each.
 */
#include "scenes/errand/EventScene.h"

#include "framework/Prelude.h"

namespace Scenes {

void EventView::setupViewInfo() {
    csbName = "Scene/Event/EventScene.csb";
    bgmName = Sound::BGM_EVENT;
}

void EventView::initBtn() {
    bind("btnHome", {&leaveCallback, SceneId::HOME});
    bind("btnSendAtelier", {&leaveCallback, SceneId::ATELIER});
    bind("btnSendQuest", {&leaveCallback, SceneId::QUEST});
    bind("btnShowEventRoule", [this] { showEventRoulePopupWindow(); });
    bind("btnShowEventPickup", [this] { showEventPickupPopupWindow(); });
    bind("btnShowEventItem", [this] { showEventItemPopupWindow(); });
    // These buttons are bound to an empty action, so a tap on them changes nothing.
    for (const char* idle : {"btnPresent", "btnChangePoint", "btnChangeMaterial"}) bind(idle, [] {});
}

void EventScene::createModule() {
    getModel()->initCallback = [this] { getView()->initView(); };
    getView()->leaveCallback = [](SceneId next) { UtilScene::getInstance()->replaceScene(next, true); };
    backKeyCallback = [this] {
        closePopupOr([] {
            if (!isTutorial()) UtilScene::getInstance()->backPreScene();
        });
    };
}

}  // namespace Scenes
