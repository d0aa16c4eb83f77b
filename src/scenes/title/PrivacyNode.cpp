#include "scenes/title/PrivacyNode.h"

#include "framework/Prelude.h"
#include "framework/popup/PopupWebLayer.h"

namespace Scenes {

void PrivacyView::initView() {
    loadIntoOwner("Scene/Title/PolicyNode.csb");
    bind("btnRule", [this] { showRule(); });
    bind("btnPrivacy", [this] { showPrivacy(); });
    bind("btnStart", &startCallback);
}

void PrivacyView::showPage(const std::string& constant, const std::string& title) const {
    auto* page = PopupWebLayer::createLayer();
    page->setup(siteUrlOfConstant(constant), title);
    // The node lies at the popup's centre, and the page covers the window from there.
    page->setPosition({-winSize().width / 2, -winSize().height / 2});
    owner()->addChild(page, ZOrder::kMenuPopup);
}

void PrivacyNode::createModule() {
    initModule();
    getView()->startCallback = [this] { agreeCallback(); };
}

}  // namespace Scenes
