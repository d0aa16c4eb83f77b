/*
 * Shows the news page in a popup and stores whether the player ticked the box. The close button
 * hides the page, closes the popup and calls the view's callback, through which the layer tells
 * its opener and removes itself. The modes are set on a finished layer and hide the box again.
 */
#include "scenes/title/InfomationLayer.h"

#include "engine/services/UserDefault.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupWebLayer.h"

namespace Scenes {
namespace {

void storeSeenToday(bool seen) {
    UserDefault::getInstance()->setBoolForKey(kInfoTodayKey, seen);
    UserDefault::getInstance()->flush();
}

}  // namespace

void InfomationView::initView() {
    PopupNode* popup = createWebFrame(load("Scene/Infomation/InfomationLayer.csb"), "おしらせ");
    owner()->addChild(popup);
    initCheckbox();

    Node* page = Common::WebView::WebNode::createIn(widget("nodeWeb"), siteUrlOfConstant("url.infomation"));
    page->setName("webNode");
    // Kept hidden until the popup has opened; lblMessage is hidden at that same moment.
    page->setVisible(false);
    popup->openedCallback = whileAlive([this] {
        setVisible("webNode", true);
        setVisible("lblMessage", false);
    });
    popup->btnCloseCallback = whileAlive([this, popup] {
        // The platform's page would stay on the screen until the layer goes.
        setVisible("webNode", false);
        popup->closePopup();
        closeCallback();
    });
}

void InfomationView::setVisibleMenu() {
    setVisible("lblSetting", false);
    setVisible("chkSetting", false);
}

void InfomationView::setVisibleDownloadMessage() {
    setVisibleMenu();
    setVisible("lblDlInfo", true);
}

void InfomationView::initCheckbox() {
    auto* box = widget<CheckBox>("chkSetting");
    if (!box) return;
    box->addEventListener(&selectedEvent);
    // The stored value starts from false here, and ticking the box sets it to true.
    storeSeenToday(false);
}

void InfomationView::selectedEvent(bool ticked) {
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
    storeSeenToday(ticked);
}

void InfomationLayer::createModule() {
    initModule();
    getView()->closeCallback = [this] { closeAnimEnd(); };
}

void InfomationLayer::closeAnimEnd() {
    // The callback runs first, because removal may destroy the layer that holds it.
    closeCallback();
    removeFromParent();
}

}  // namespace Scenes
