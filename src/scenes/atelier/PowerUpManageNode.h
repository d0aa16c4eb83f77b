#pragma once

#include "scenes/atelier/BaseSelectNode.h"
#include "scenes/atelier/SelectConfirmNode.h"
#include "scenes/atelier/UseEquipSelectNode.h"
#include "scenes/atelier/UseItemSelectNode.h"

namespace Scenes {

/// The popup in which clothes are strengthened. It shows one of its four steps at a time, keeps what they decide and
/// sends the request.
class PowerUpManageNode : public BaseNode {
public:
    static PowerUpManageNode* createNode();

private:
    enum class NodeState { BaseSelect, IngredientSelect, Confirm };

    void createModule();
    template <class Step>
    Step* addStep(const char* name);
    void createBaseSelectNode();
    template <class Step>
    Step* createIngredientSelectNode(const char* name);
    void createPowerUpManageNode();

    void changeView(NodeState state);
    void showOnly(const Node* step);
    /// Returns to the confirmation as it was left.
    void pressedBack() { showOnly(confirm_); }

    void sendApi();
    void endApi();

    Id baseSerialId_ = -1;
    IngredientsType type_ = IngredientsType::None;
    Ingredients ingredients_;

    WeakRef<Node> display_;
    WeakRef<BaseSelectNode> baseSelect_;
    WeakRef<UseEquipSelectNode> equipSelect_;
    WeakRef<UseItemSelectNode> itemSelect_;
    WeakRef<SelectConfirmNode> confirm_;
};

}  // namespace Scenes
