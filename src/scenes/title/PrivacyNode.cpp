#include "scenes/title/PrivacyNode.h"

#include "framework/Prelude.h"
#include "framework/popup/PopupWebLayer.h"

namespace Scenes {

void PrivacyView::initView() {
    loadIntoOwner("Scene/Title/PolicyNode.csb");
    bind("btnRule", [] { showRule(); });
    bind("btnPrivacy", [] { showPrivacy(); });
    bind("btnStart", &startCallback);
}

void PrivacyView::showPage(const std::string& constant, const std::string& title) {
    auto* page = PopupWebLayer::createLayer();
    page->setup(siteUrlOfConstant(constant), title);
    // Inside the policy popup, the page would lie under that popup's title and close button.
    addToScene(page, ZOrder::kMenuPopup);
}

void PrivacyNode::createModule() {
    initModule();
    getView()->startCallback = [this] { agreeCallback(); };
}

}  // namespace Scenes
