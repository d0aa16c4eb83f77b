/*
 * Adds, places and animates the tutorial's cursors, which are found again by name below the node
 * they were added to.
 */
#include "framework/base/Cursol.h"

#include "framework/base/Widgets.h"

namespace Scenes {

const char* getCursolCsbName(CursolType type) {
    switch (type) {
        case CursolType::Top: return "Scene/Common/Cursol/CursolTNode.csb";
        case CursolType::Down: return "Scene/Common/Cursol/CursolDNode.csb";
        case CursolType::Left: return "Scene/Common/Cursol/CursolLNode.csb";
        // Serves Right, and any value outside the enum.
        default: return "Scene/Common/Cursol/CursolRNode.csb";
    }
}

Node* addTutorialCursol(Node* node, const std::string& name, CursolType type) {
    if (!node) return nullptr;
    // A cursor already there is returned as it is, without being restarted or turned to `type`.
    if (Node* present = probe(node, name)) return present;
    Node* cursol = UtilScene::loadCSB(getCursolCsbName(type));
    node->addChild(cursol, 0, name);
    // Comes after addChild, since it looks the cursor up by name below the node.
    playCursol(node, name, type);
    return cursol;
}

Node* pointAt(Node* node, const std::string& name, CursolType type, Vec2 fraction) {
    Node* cursol = addTutorialCursol(node, name, type);
    // Also moves a cursor that was already there. On a node of 200 by 100, the fraction (0.5, 0.5)
    // gives (100, 50).
    if (cursol) cursol->setPosition(node->getContentSize().at(fraction));
    return cursol;
}

void playCursol(Node* root, std::string_view name, CursolType type) {
    Node* cursol = find(root, name);
    if (!cursol) return;
    cursol->setVisible(true);
    // The path is worked out from `type` again, so it must be the type the cursor was loaded with.
    UtilScene::playAnimationName(cursol, getCursolCsbName(type), "idle", true, kHalfSpeed);
}

void stopCursol(Node* root, std::string_view name) { showLooping(probe(root, name), false, {}); }

}  // namespace Scenes
