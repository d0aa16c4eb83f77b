/*
 * Lets the player try costumes on a cat's human form and send the choice. The model's index is the
 * single state of that choice: a tap on a cell sets it, and updateCostume then redraws the marks,
 * the buttons and the figure from it. Cells carry their list index in their names, which ties each
 * to its costume. Nothing is sent until btnOk, which passes the chosen id to CatListApi.
 */
#include "scenes/cat/CatDetailHitoHukuNode.h"

#include "framework/Prelude.h"
#include "framework/widgets/Lists.h"

namespace Scenes {

using namespace DataBase;

namespace {

constexpr const char* kCellName = "CatDetailHitohukuCellNode";
constexpr const char* kFigureName = "standCharaNode";
constexpr float kRowHeight = 140;
constexpr Vec2 kCellPosition{10, 0};

}  // namespace

void CatDetailHitoHukuModel::getData() {
    cat_ = currentCatData();
    costumes_ = TCostumeDao::getInstance()->getCharaCostumeData(currentCatId());
    // Finds the row of the worn costume: with costumes 100, 101 and 102 and 101 worn, the index
    // becomes 1. Without a match it keeps its value, which is 0 on a new model.
    for (int index = 0; index < std::ssize(costumes_); ++index) {
        if (costumes_[index].first.costume_id == cat_.second.costume_id) index_ = index;
    }
}

void CatDetailHitoHukuModel::sendCharCostume() {
    const CostumeData* chosen = getCurrentCostumeData();
    if (!chosen) return;
    CatListApi* api = CatListApi::getInstance();
    api->setCostumeId(chosen->first.costume_id);
    // Set before sending, so that an answer finds its callback in place.
    api->whenCompleted(this, [this](auto) { updateCallback(); });
    api->sendCharCostume();
}

void CatDetailHitoHukuView::initView() {
    loadIntoOwner("Scene/CatList/CatDetailHitoHukuNode.csb");
    addStandChara(root(), getModel()->getCharData().first.char_id)->setName(kFigureName);
    bind("btnNorahuku", &clothesTabCallback);
    bind("btnDefault", &defaultCallback);
    bind("btnOk", &commitCallback, {.sound = Sound::SE_TOUCH});
    updateList();
}

void CatDetailHitoHukuView::updateList() {
    if (auto* list = widget<ListView>("list")) {
        // Cells are numbered by the item count before each push, so the list must be empty first
        // for the numbers to match the model's indices.
        list->removeAllItems();
        for (const auto& [costume, owned] : getModel()->getCostumeDataList()) {
            pushStripedRow(list, {list->getContentSize().width, kRowHeight}, createCell(costume, list->getItemCount()));
        }
    }
    updateCostume();
}

Node* CatDetailHitoHukuView::createCell(const MCostume& costume, int index) {
    Node* cell = UtilScene::loadCSB("Scene/CatList/CatDetailHitohukuCellNode.csb");
    if (!cell) return nullptr;
    cell->setName(fmt::format("{}{}", kCellName, index));
    cell->setPosition(kCellPosition);
    bindButton(cell, "btnClick", ButtonAction(&selectCallback, index).heldBy(this), {.sound = Sound::SE_TOUCH});
    // A drag that starts on the button must still reach the list, or the list could not be
    // scrolled from its cells.
    UtilScene::setSwallowTouches(cell, "btnClick", false);
    UtilScene::setText(cell, "txtName", costume.name);

    ItemThumbNode* thumb = ItemThumbNode::createPicture(ThumbType::Costume, costume.costume_id, ThumbSize::Medium);
    thumb->setName("itemThumb");
    UtilScene::addChildNode(cell, "nodeItem", thumb);
    return cell;
}

void CatDetailHitoHukuView::updateCostume() {
    const auto mark = [this](Node* cell, int index) {
        const bool chosen = index == getModel()->getIndex();
        UtilScene::setEnebleButton(cell, "btnClick", !chosen, true);
        if (auto* thumb = find<ItemThumbNode>(cell, "itemThumb")) chosen ? thumb->selectThumb() : thumb->normalThumb();
    };
    forEachNumbered(root(), kCellName, mark, 0);

    const auto& [cat, saved] = getModel()->getCharData();
    const CostumeData* chosen = getModel()->getCurrentCostumeData();
    // With default 100, saved 102 and 101 on trial both buttons work; choosing 102 leaves only
    // btnDefault, and choosing 100 only btnOk.
    setEnabled("btnDefault", chosen && chosen->first.costume_id != cat.costume_id);
    setEnabled("btnOk", chosen && chosen->first.costume_id != saved.costume_id);
    auto* figure = widget<StandCharaNode>(kFigureName);
    if (chosen && figure) figure->setClothes(chosen->first.costume_id);
}

void CatDetailHitoHukuView::resetCostume() {
    // Relies on the default costume standing first in the list, whereas btnDefault is enabled by
    // comparing ids.
    if (getModel()->getIndex() == 0) return;
    getModel()->setIndex(0);
    updateCostume();
}

void CatDetailHitoHukuNode::createModule() {
    CatDetailHitoHukuModel* model = getModel();
    CatDetailHitoHukuView* view = getView();
    view->clothesTabCallback = [] { showDetailTab(DetailType::Equip); };
    view->selectCallback = [model, view](int index) {
        model->setIndex(index);
        view->updateCostume();
    };
    view->defaultCallback = [view] { view->resetCostume(); };
    view->commitCallback = [model] { model->sendCharCostume(); };
    // The tab keeps its state after a commit: "btnOk" stays enabled until the screen is built again.
    model->updateCallback = [] {};
    initModule();
}

}  // namespace Scenes
