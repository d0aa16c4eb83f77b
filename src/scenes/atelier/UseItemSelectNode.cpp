/*
 * Lets the player choose materials and how many of each to use. A tap on the grid stores the row
 * in current_ and opens the panel; owned and chosen then refer to that row. The buttons and the
 * slider all end in changeUseItemNum, which limits the number, updates the model's list and
 * refreshes the controls.
 */
#include "scenes/atelier/UseItemSelectNode.h"

#include "framework/Prelude.h"

namespace Scenes {

void UseItemSelectModel::makeEquipList() {
    rows_ = Atelier::AtelierTool::createMaterialList(Define::ItemList::GetType{tab},
                                                     Define::Sort::SortTypeMaterial{sortType});
}

// Also covers the -1 that current_ holds before the first tap.
DataBase::ItemData UseItemSelectModel::getItemDataByIndex(int index) const {
    return index >= 0 && index < getListSize() ? rows_[index] : DataBase::ItemData{};
}

UseItemSelectView::Kind UseItemSelectView::kind() const {
    return {"Scene/Atelier/Equip/UseItemSelectNode.csb", "btnMaterialTab", Define::Sort::Sort::Material, 2};
}

void UseItemSelectView::initView() {
    IngredientSelectView::initView();
    bind("btnAdd", [this] { changeUseItemNum(chosen() + 1); });
    // Going down from 1 asks for 0, which takes the material off the list.
    bind("btnDown", [this] { changeUseItemNum(chosen() - 1); });
    bind("btnClear", [this] { changeUseItemNum(0); });
    if (auto* slider = widget<Slider>("Slider")) {
        slider->addEventListener(whileAlive([this](int percent) { changeSlider(percent); }));
    }
}

// The rows may have been rebuilt, so current_ can point at another material. The panel stays
// hidden until a tap sets the index again.
void UseItemSelectView::setupView() {
    SelectStepView::setupView();
    setVisible("lblNoSelectItem", true);
    setVisible("nodeDetail", false);
    showSelectCount();
}

void UseItemSelectView::setupThumb(ItemThumbNode& thumb, int index) {
    const auto [material, stock] = getModel()->getItemDataByIndex(index);
    thumb.showThumbnail(ThumbType::Material, material.item_id, ThumbSize::Medium, false);
    thumb.showUnderText("×" + countText(stock.item_num));
    thumb.setDispSelectedFiter(getModel()->checkSelectedMaterialList(material.item_id));
    thumb.tapCallback = whileAlive([this, index] { createItemDetailView(index); });
}

void UseItemSelectView::createItemDetailView(int index) {
    // Set first, because owned and chosen below read the row through it.
    current_ = index;
    const DataBase::MItem material = getModel()->getItemDataByIndex(index).first;
    setVisible("lblNoSelectItem", false);
    setVisible("nodeDetail", true);
    UtilScene::setText(widget("nodeDetail"), "lblName", material.name);  // The grid's thumbnails have one too.
    setText("lblInfo", material.description);
    setText("lblHaveNum", countText(owned()));
    if (Node* place = widget("nodeItem")) {
        place->removeAllChildren();
        place->addChild(ItemThumbNode::createPicture(ThumbType::Material, material.item_id, ThumbSize::Large));
    }
    setRightButtonEnable(chosen() > 0);
}

// The share is rounded down: 50% of 7 owned is 350 / 100 = 3. Movements that leave a chosen count
// unchanged are ignored, without sound or redraw.
void UseItemSelectView::changeSlider(int percent) {
    const int wanted = percent * owned() / 100;
    if (chosen() > 0 && wanted == chosen()) return;
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TOUCH);
    changeUseItemNum(wanted);
}

void UseItemSelectView::changeUseItemNum(int wanted) {
    const Id itemId = getModel()->getItemDataByIndex(current_).first.item_id;
    // Asking for 8 of 5 owned gives 5. Zero or less removes the material, so no entry with an
    // empty count stays in the list.
    const int count = std::min(wanted, owned());
    if (count <= 0) {
        getModel()->popMaterialList(itemId);
    } else if (!getModel()->pushMaterialList(itemId, count)) {
        // The slider stays where it was dragged to.
        return showAlartPopupWindow("一度に選択できる素材は、\n10種類までです。");
    }
    if (ItemThumbNode* thumb = thumbAt(current_)) thumb->setDispSelectedFiter(count > 0);
    // Add stays open after any change: a kind too many is refused by the alert.
    setRightButtonEnable(true);
    showSelectCount();
}

// Brings the count, slider and buttons into line with the model. With 3 of 7 chosen the slider
// stands at 300 / 7 = 42; with none owned it is set to 0 and disabled, which also avoids a
// division by zero.
void UseItemSelectView::setRightButtonEnable(bool selected) {
    const int most = owned();
    const int count = chosen();
    setText("lblCount", std::to_string(count));
    auto* slider = widget<Slider>("Slider");
    if (slider && probe(root(), "btnAdd") && probe(root(), "btnDown")) {
        slider->setPercent(most > 0 ? count * 100 / most : 0);
        slider->setEnabled(most > 0);
        // When ten kinds are chosen and an eleventh is tapped, `selected` is false and the list is
        // full, so Add is off. For one of the ten it stays on until all owned are used.
        setEnabled("btnAdd", count < most && (selected || !getModel()->isFull()));
        setEnabled("btnDown", count > 0);
    }
    setEnabled("btnClear", count > 0);
}

void UseItemSelectView::showSelectCount() {
    // Counts kinds, not units: 50 of one material count as 1.
    setText("lblSelectCnt", fmt::format("{} / {}種類 選択中", getModel()->ingrList.size(), Atelier::kMostIngredients));
}

}  // namespace Scenes
