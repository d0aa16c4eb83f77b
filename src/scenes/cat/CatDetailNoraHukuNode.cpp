/*
 * Dresses a cat's cat form from a sorted and filtered grid of clothes. The outfit on trial lives
 * in CatListApi, not in the model: opening the tab fills it from the saved cat, a tap on a cell
 * changes it, and the marks, the slots and the buttons are drawn from it. The saved outfit is read
 * afresh from the table whenever the two are compared. Sending the outfit, or an empty one, ends
 * in updateCallback, which reloads the list and redraws the cat. While the cat is on a quest the
 * grid stays empty and the buttons that send are disabled.
 */
#include "scenes/cat/CatDetailNoraHukuNode.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "framework/anim/SSCatNode.h"
#include "framework/popup/PopupInfoNodes.h"
#include "framework/widgets/EquipCellNode.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/SortItemNode.h"
#include "framework/widgets/Tabs.h"
#include "scenes/items/ItemDetailNode.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {

using namespace DataBase;
using Define::EquipType;

namespace {

/// A place on the cat where one piece is worn.
struct Slot {
    EquipType part;
    Id TCharacter::*serial;
    const char* node;
};

// The code that dresses, compares, undresses and draws the cat loops over this table, so a new
// place to wear something starts with a row here and a field in TCharacter.
constexpr Slot kSlots[] = {{EquipType::Head, &TCharacter::equip_head, "nodeHat"},
                           {EquipType::Body, &TCharacter::equip_body, "nodeBody"},
                           {EquipType::Hand, &TCharacter::equip_weapon, "nodeWeapon"}};

constexpr const char* kCatName = "sSCatNode";
constexpr const char* kTabPrefix = "btnEquipTab";
constexpr const char* kCellCursol = "tutorialCellCursol";
constexpr float kCatScale = 1.5f;
constexpr GridOptions kClothesGrid{.columns = 3,
                                   .namePrefix = "ItemThumbNode",
                                   .rowInset = 7,
                                   .rowHeight = 154,
                                   .firstCell = Vec2{67, 87},
                                   .cellPitch = 124,
                                   .spacerRow = false};

// A copy of the stored row, while triedOutfit below refers to the api's own record.
TCharacter savedOutfit() { return TCharacterDao::getInstance()->selectById(currentCatId()); }

const TCharacter& triedOutfit() { return CatListApi::getInstance()->getTCharacter(); }

// Only the worn pieces count; the level, the quest and other fields may differ.
bool isSameOutfit(const TCharacter& a, const TCharacter& b) {
    return std::ranges::all_of(kSlots, [&](const Slot& slot) { return a.*slot.serial == b.*slot.serial; });
}

}  // namespace

void CatDetailNoraHukuModel::initModel() {
    // Drops what was tried on before, perhaps on another cat, so that the trial starts from the
    // saved outfit.
    CatListApi::getInstance()->setTCharacter(savedOutfit());
    getData();
}

void CatDetailNoraHukuModel::setEquip(int index) {
    // The index is set before the check of the wearer, so that the details can show a piece that
    // another cat wears.
    index_ = index;
    const Atelier::EquipRecord& piece = getCurrentEquipItemData();
    const Id serialId = piece.tEquip.serial_id;
    const Id wearer = TCharacterDao::getInstance()->selectByEquipSerialId(serialId).char_id;
    if (wearer > 0 && wearer != currentCatId()) return;

    TCharacter outfit = triedOutfit();
    for (const Slot& slot : kSlots) {
        Id& worn = outfit.*slot.serial;
        // Tapping toggles: with 12 on the head, a tap on hat 12 writes 0, which takes it off, and
        // a tap on hat 15 writes 15. Slots of other types keep their pieces.
        if (slot.part == piece.mEquip.type) worn = worn == serialId ? 0 : serialId;
    }
    CatListApi::getInstance()->setTCharacter(outfit);
}

bool CatDetailNoraHukuModel::isNowQuest() { return savedOutfit().quest_id != 0; }

void CatDetailNoraHukuModel::sendCharEquip() {
    CatListApi* api = CatListApi::getInstance();
    api->whenCompleted(this, [this](auto) {
        updateCallback();
        TutorialManager::advance();
    });
    isTutorial() ? api->sendTutorialCharEquip() : api->sendCharEquip();
}

void CatDetailNoraHukuModel::sendRemoveEquip() {
    TCharacter bare = triedOutfit();
    for (const Slot& slot : kSlots) bare.*slot.serial = 0;
    CatListApi* api = CatListApi::getInstance();
    api->setTCharacter(bare);
    api->whenCompleted(this, [this](auto) { updateCallback(); });
    api->sendRemoveEquip();
}

void CatDetailNoraHukuSkillView::showSkillView() { addToScene(createSkillPopup(currentCatId()), ZOrder::kScreen); }

void CatDetailNoraHukuView::initView() {
    loadIntoOwner("Scene/CatList/CatDetailNoraHukuNode.csb");
    // The order matters: showSortItem settles the order of the pieces before updateList shows
    // them, updateEquip looks up the cat that showCat adds, and isFirstDisplay_ falls last because
    // setupCell reads it while the first grid is filled.
    initBtn();
    showCat();
    showSortItem();
    updateList();
    updateEquip();
    isFirstDisplay_ = false;
}

void CatDetailNoraHukuView::initBtn() {
    bindTabs(root(), kTabPrefix, &tabCallback);
    bind("btnRemove", &removeCallback);
    bind("btnGacha", &gachaCallback);
    bind("btnOk", &equipCallback);
    if (isTutorial()) {
        // The tutorial disables every tab, and only the first is chosen.
        const auto keepPlain = [](Button* tab, int) { keepTabPlain(tab); };
        // Counting starts at 2, which leaves the first tab its chosen look.
        forEachNumbered<Button>(root(), kTabPrefix, keepPlain, 2);
    } else {
        bind("btnDetail", &skillCallback);
    }
}

void CatDetailNoraHukuView::showCat() {
    const bool away = CatDetailNoraHukuModel::isNowQuest();
    setVisible("imgAbsence", away);
    setVisible("nodeCat", !away);
    // No cat node is made here, so updateEquip and updateDetail, which look it up by name, skip
    // dressing it.
    if (away) return setEnabled("btnDetail", false);

    SSCatNode* cat = SSCatNode::createNode();
    cat->createCat(currentCatId(), true);
    cat->setName(kCatName);
    cat->setScale(kCatScale);
    UtilScene::addChildNode(root(), "nodeCat", cat);
}

void CatDetailNoraHukuView::showSortItem() {
    Node* place = widget("nodeSortItem");
    if (!place) return;
    SortItemNode* selector = SortItemNode::createNode();
    selector->load(Define::Sort::Sort::Equip);
    selector->selectedCallback = whileAlive([this, selector] { sortCallback(selector->getSelectedSortTypeEquip()); });
    place->addChild(selector, 0, "SortItem");
    // The selector may load a choice other than the model's default, so the list that initModel
    // read is read again in that order.
    getModel()->setSortType(selector->getSelectedSortTypeEquip());
    getModel()->getData();
}

void CatDetailNoraHukuView::updateList() {
    const int owned = static_cast<int>(getModel()->getEquipList().size());
    // A cat on a quest shows 0 pieces even when the player owns 5; the text then depends on the
    // owned count, so that it names the right reason.
    const int shown = CatDetailNoraHukuModel::isNowQuest() ? 0 : owned;
    selectGreyTab(root(), kTabPrefix, getModel()->getEquipGroup());
    setVisible("nodeDetail", false);
    setVisible("lblNoSelectItem", shown > 0);
    setVisible("lblNoItem", shown == 0);
    setText("lblNoItem",
            owned == 0 ? "所持しているノラフクはありません" : "オツカイ中...\n帰ってくるまでノラフクは変更できません");

    fillThumbGrid(widget<ListView>("list"), shown, kClothesGrid,
                  whileAlive([this](ItemThumbNode* cell, int index) { setupCell(cell, index); }));
    updateSelectedIcon();
}

void CatDetailNoraHukuView::setupCell(ItemThumbNode* cell, int index) {
    const Atelier::EquipRecord& piece = getModel()->getEquipList()[index];
    cell->showEquipThumbnail(piece.tEquip.serial_id, ThumbSize::Medium, true);
    cell->showFavoriteIcon();
    cell->setEquipCatId(piece.catId);
    if (getModel()->getSortType() == CatDetailNoraHukuModel::SortType::Attack)
        cell->showUnderText(std::to_string(piece.tEquip.atk));
    cell->tapCallback = whileAlive([this, cell, index] { onCellTapped(*cell, index); });
    markCell(cell, index);

    if (!isTutorial()) return;
    // In the tutorial only the first fill can be tapped, with the cursor on its first cell; in
    // later fills the cells are mere pictures.
    if (!isFirstDisplay_) {
        cell->setPictureOnly();
    } else if (index == 0) {
        addTutorialCursol(cell, kCellCursol, CursolType::Left)->setPositionX(cell->getThumbSize().width / 2);
    }
}

void CatDetailNoraHukuView::markCell(ItemThumbNode* cell, int index) const {
    triedOutfit().wears(getModel()->getEquipList()[index].tEquip.serial_id) ? cell->selectThumb() : cell->normalThumb();
}

void CatDetailNoraHukuView::onCellTapped(ItemThumbNode& cell, int index) {
    if (isTutorial()) {
        if (Node* cursol = probe(&cell, kCellCursol)) cursol->removeFromParent();
        // Its tip halfway up, where a finger can follow it onto the button.
        if (Node* ok = widget("btnOk")) {
            addTutorialCursol(ok, "tutorialOkCursol", CursolType::Down)
                ->setPosition({cell.getThumbSize().width, ok->getContentSize().height / 2});
        }
        // A second tap would take the piece off again, since setEquip toggles.
        cell.setBtnEnable(false);
    }
    selectCallback(index);
}

void CatDetailNoraHukuView::updateSelectedIcon() {
    forEachGridThumb(widget<ListView>("list"), [this](ItemThumbNode* cell, int index) { markCell(cell, index); });
    const bool atHome = !CatDetailNoraHukuModel::isNowQuest();
    // btnOk needs a difference from the saved outfit, so putting a piece on and taking it off
    // again disables it. btnRemove looks at the saved outfit alone: an empty TCharacter stands for
    // a cat that wears nothing.
    setEnabled("btnOk", atHome && !isSameOutfit(savedOutfit(), triedOutfit()));
    setEnabled("btnRemove", atHome && !isSameOutfit(savedOutfit(), TCharacter()));
}

void CatDetailNoraHukuView::updateEquip() {
    if (auto* cat = probe<SSCatNode>(root(), kCatName)) {
        cat->setEquip();
        for (const Slot& slot : kSlots) {
            if (Node* place = widget(slot.node)) place->removeAllChildren();
            // The slots show the api's record only when it belongs to this cat; otherwise they
            // stay empty.
            if (triedOutfit().char_id == currentCatId()) setThumb(widget(slot.node), triedOutfit().*slot.serial);
        }
    }
    updateSelectedIcon();
}

void CatDetailNoraHukuView::setThumb(Node* slot, Id serialId) {
    if (!slot) return;
    slot->removeAllChildren();
    if (serialId == 0) return;

    ItemThumbNode* thumb = ItemThumbNode::createNode();
    thumb->showEquipThumbnail(serialId, ThumbSize::Small, true);
    thumb->showFavoriteIcon();
    thumb->setEquipPartsId(false);
    thumb->showUnderText("");
    if (isTutorial()) thumb->setPictureOnly();
    thumb->tapCallback = [serialId] { showUserEquipInfo(serialId); };
    slot->addChild(thumb);
}

void CatDetailNoraHukuView::updateDetail() {
    if (auto* cat = probe<SSCatNode>(root(), kCatName)) {
        for (const Slot& slot : kSlots) {
            // The outfit holds serials of owned pieces, but the cat is dressed by item and group,
            // so each serial is looked up first for its equip id and then for its group.
            const Id equipId = TEquipDao::getInstance()->selectBySerialId(triedOutfit().*slot.serial).equip_id;
            cat->setEquip(slot.part, equipId, MEquipDao::getInstance()->selectById(equipId).group_id);
        }
    }

    setVisible("lblNoSelectItem", false);
    if (Node* place = widget("nodeDetail")) {
        ItemDetailNode* detail = ItemDetailNode::createNode();
        detail->loadView(getModel()->getCurrentEquipItemData(), ItemDetailNode::EquipViewType::Select);
        // The shared detail node brings its own background and commit button, which have no use
        // here, as btnOk sends the whole outfit.
        for (const char* name : {"bg", "btnCommit"}) UtilScene::setVisibleNode(detail, name, false);
        place->removeAllChildren();
        place->addChild(detail, 0, "itemDetail");
        place->setVisible(true);
    }
    updateSelectedIcon();
}

void CatDetailNoraHukuNode::createModule() {
    CatDetailNoraHukuModel* model = getModel();
    CatDetailNoraHukuView* view = getView();
    view->tabCallback = [this, model](EquipType part) {
        model->setEquipGroup(part);
        reloadData();
    };
    view->sortCallback = [this, model](CatDetailNoraHukuModel::SortType order) {
        // Choosing the same order again would rebuild the whole grid for nothing.
        if (order == model->getSortType()) return;
        model->setSortType(order);
        reloadData();
    };
    view->selectCallback = [model, view](int index) {
        model->setEquip(index);
        view->updateDetail();
    };
    view->equipCallback = [model] { model->sendCharEquip(); };
    view->removeCallback = [model] { model->sendRemoveEquip(); };
    view->gachaCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::GACHA, true); };
    view->skillCallback = CatDetailNoraHukuView::showSkillView;
    // An answer can arrive after the player has left the tab, hence whileAlive.
    model->updateCallback = whileAlive([this, view] {
        reloadData();
        view->updateEquip();
    });
    initModule();

    TutorialManager::enterNode(this);
    TutorialManager::advance();
}

void CatDetailNoraHukuNode::reloadData() {
    getModel()->getData();
    getView()->updateList();
}

}  // namespace Scenes
