/*
 * Lets the player type a take-over id, keeps it trimmed in the model and passes the register press
 * on to the host, which fetches the id through the node.
 */
#include "scenes/title/TakeOverNode.h"

#include "framework/Prelude.h"

namespace Scenes {

void TakeOverView::initView() {
    loadIntoOwner("Scene/Title/TakeOver/TakeOverNode.csb");
    bind("btnRegister", &registerCallback);
    bind("btnId", [this] { showTextArea(); }, {.bounce = false});
    // The id is still empty here, so this also disables the register button from the start.
    showId();
    idField_.attach(root(), "btnId", {.maxLength = 16, .heightShare = 0.2f, .lift = 0.8f});
    idField_.returnCallback = [this](const std::string& typed) {
        getModel()->takeOverId = UtilTool::trimString(typed);
        showId();
    };
}

void TakeOverView::showId() {
    const std::string& id = getModel()->takeOverId;
    setText("txtNewIdValue", id);
    setEnabled("btnRegister", !id.empty());
}

void TakeOverNode::createModule() {
    initModule();
    getView()->registerCallback = [this] { registerIdCallback(); };
}

}  // namespace Scenes
