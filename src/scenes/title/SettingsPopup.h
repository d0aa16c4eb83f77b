#pragma once

#include "framework/popup/PopupNode.h"

namespace Scenes {

/// Opens a large popup on `host`, which leaves its parent when the popup has closed.
inline void openSettingsPopup(Node* host, std::string name, Node* content, const std::string& title) {
    PopupNode* popup = PopupNode::createNode();
    popup->setName(std::move(name));
    popup->addContent(content, PopupType::Large, true, title);
    popup->closedCallback = [host] { host->removeFromParent(); };
    host->addChild(popup);
}

}  // namespace Scenes
