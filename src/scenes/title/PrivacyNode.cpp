#include "scenes/title/PrivacyNode.h"

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "net/HttpRequestCommon.h"

namespace Scenes {

void PrivacyView::initView() {
    loadIntoOwner("Scene/Title/PolicyNode.csb");
    bind("btnRule", [] { showRule(); });
    bind("btnPrivacy", [] { showPrivacy(); });
    bind("btnStart", &startCallback);
}

void PrivacyView::showPage(const std::string&) {}

void PrivacyNode::createModule() {
    initModule();
    getView()->startCallback = [this] { agreeCallback(); };
}

}  // namespace Scenes
