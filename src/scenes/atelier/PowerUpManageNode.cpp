/*
 * Runs the strengthening popup as a small state machine over four step nodes that share one
 * parent. The steps report through callbacks, which store the base, the kind of ingredient or the
 * ingredients here, and changeView then loads the next step from those fields. The confirmation
 * triggers the request, and the answer returns to it to play the effect.
 */
#include "scenes/atelier/PowerUpManageNode.h"

#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/popup/PopupInitNaviNode.h"
#include "net/EquipReinforceApi.h"

namespace Scenes {

PowerUpManageNode* PowerUpManageNode::createNode() {
    auto* node = create<PowerUpManageNode>();
    node->createModule();
    return node;
}

template <class Step>
Step* PowerUpManageNode::addStep(const char* name) {
    Step* step = Step::createNode();
    display_->addChild(step, 0, name);
    return step;
}

template <class Step>
Step* PowerUpManageNode::createIngredientSelectNode(const char* name) {
    Step* step = addStep<Step>(name);
    step->decideCallback = [this](Ingredients chosen) {
        ingredients_ = std::move(chosen);
        changeView(NodeState::Confirm);
    };
    step->backCallback = [this] { pressedBack(); };
    return step;
}

// The order matters: addStep needs display_, and the final changeView needs the steps to exist,
// since it loads one and hides the others.
void PowerUpManageNode::createModule() {
    display_ = create<Node>();
    display_->setName("displayNode");
    createBaseSelectNode();
    equipSelect_ = createIngredientSelectNode<UseEquipSelectNode>("UseSelectEquip");
    itemSelect_ = createIngredientSelectNode<UseItemSelectNode>("MaterialSelectItem");
    createPowerUpManageNode();

    popupName = "PowerUpPopup";
    PopupNode* popup = PopupNode::createNode();
    popup->addContent(display_, PopupType::Large, true, "ノラフクを強化する");
    popup->btnCloseCallback = [this] { closePopup(); };
    addChild(popup, 0, popupName);

    changeView(NodeState::BaseSelect);
    if (!isTutorial()) showGuideOnce(NaviType::PowerUp, UtilScene::getInstance()->getNowScene());
}

// A chosen base leads straight to the confirmation, even while no ingredients have been chosen.
void PowerUpManageNode::createBaseSelectNode() {
    baseSelect_ = addStep<BaseSelectNode>("BaseSelect");
    baseSelect_->selectCallback = [this](Id serialId) {
        baseSerialId_ = serialId;
        changeView(NodeState::Confirm);
    };
    baseSelect_->backCallback = [this] { pressedBack(); };
}

void PowerUpManageNode::createPowerUpManageNode() {
    confirm_ = addStep<SelectConfirmNode>("Confirm");
    confirm_->baseSelectCallback = [this] { changeView(NodeState::BaseSelect); };
    confirm_->materialSelectCallback = [this] { changeView(NodeState::IngredientSelect); };
    confirm_->changeIngredientsCallback = [this](IngredientsType type) {
        // The exchange stores the new kind and yields the old one. Choosing Equip again keeps the
        // chosen clothes, while going from Equip to Material drops them, because an id means a
        // piece of clothing in one kind and an item in the other.
        if (std::exchange(type_, type) != type) ingredients_.clear();
        changeView(NodeState::IngredientSelect);
    };
    confirm_->createCallback = [this] { sendApi(); };
}

// Loads a step with the current choices before showing it. Going back skips this and only makes
// the confirmation visible again.
void PowerUpManageNode::changeView(NodeState state) {
    const bool withClothes = type_ == IngredientsType::Equip;
    if (state == NodeState::BaseSelect) {
        // Chosen materials are held back here, since their ids name items and not clothes.
        baseSelect_->loadEquipList(baseSerialId_, withClothes ? ingredients_ : Ingredients{});
        showOnly(baseSelect_);
    } else if (state == NodeState::Confirm) {
        confirm_->loadEquipList(baseSerialId_, ingredients_, type_);
        showOnly(confirm_);
    } else if (withClothes) {
        equipSelect_->loadEquipList(baseSerialId_, ingredients_);
        showOnly(equipSelect_);
    } else if (type_ == IngredientsType::Material) {
        itemSelect_->loadEquipList(baseSerialId_, ingredients_);
        showOnly(itemSelect_);
    } else {
        showOnly(nullptr);  // No kind of ingredient has been chosen yet.
    }
}

// Null matches no child, so it hides every step.
void PowerUpManageNode::showOnly(const Node* step) {
    for (Node* each : display_->getChildren()) each->setVisible(each == step);
}

void PowerUpManageNode::sendApi() {
    // Without this check, None would be sent as a request with materials.
    if (type_ == IngredientsType::None) return;
    const bool withClothes = type_ == IngredientsType::Equip;
    ValueVector entries;
    for (const auto& [id, count] : ingredients_) {
        // Clothes go as bare ids and their count is left out. A material with id 20 and count 3
        // becomes a map with item_id 20 and item_num 3.
        entries.push_back(withClothes ? Value(id) : Value(ValueMap{{"item_id", id}, {"item_num", count}}));
    }
    const auto serialId = static_cast<std::int32_t>(baseSerialId_);
    auto* api = Network::EquipReinforceApi::getInstance();
    api->whenCompleted(this, [this] { endApi(); });
    withClothes ? api->sendApiUseEquip(serialId, entries) : api->sendApiUseMaterial(serialId, entries);
}

void PowerUpManageNode::endApi() {
    HeaderManager::updateHeader();
    // The ingredients have been used up, but the base and the kind stay for another round. The
    // confirmation was given its own copy, so this does not change what it holds during the
    // effect.
    ingredients_.clear();
    confirm_->playEffect();
}

}  // namespace Scenes
