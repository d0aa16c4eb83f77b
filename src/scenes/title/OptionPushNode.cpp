/*
 * Builds the notification settings popup: a pair of on and off buttons each for quests, food and
 * all cats, and a grid with one button per cat. A press runs a callback installed by createModule,
 * which stores the setting through PushSwitch; the view then reads the stored value back and
 * redraws. The view keeps no copy of what is on, so a changed setting shows up once the matching
 * viewUpdate method has run.
 */
#include "scenes/title/OptionPushNode.h"

#include "framework/Prelude.h"
#include "framework/widgets/ThumbManager.h"
#include "scenes/title/PushSwitch.h"
#include "scenes/title/SettingsPopup.h"

namespace Scenes {
namespace {

constexpr std::size_t kCatsInRow = 8;
constexpr float kRowShareOfList = 0.45f;
constexpr float kCatShareOfRow = 0.3f;
constexpr float kCatScale = 0.85f;
constexpr float kCatGap = 10;

std::string charNodeName(Id charId) { return fmt::format("chara{}Node", charId); }

}  // namespace

void OptionPushView::initView() {
    openSettingsPopup(owner(), "OptionPushView", load("Scene/Option/OptionPushNode.csb"), "オプション");
    bindSwitch("btnQuest", questCallback);
    bindSwitch("btnFood", foodCallback);
    // There is no stored value for all cats together, so this pair gets no showSwitch call.
    bindSwitch("btnVisitAll", allCharsCallback);
    createCharBtnView();
    viewUpdateQuestPush();
    viewUpdateFoodPush();
}

void OptionPushView::bindSwitch(const std::string& stem, const Callback<void(bool)>& callback) {
    // The action holds the address of the callback, not its present value, because createModule
    // assigns the callbacks after initModule.
    bind(stem + "On", {&callback, true}, {.releaseTagTest = false});
    bind(stem + "Off", {&callback, false}, {.releaseTagTest = false});
}

// Enables the button that would change the setting: while it is on, the On button is disabled and
// the Off button enabled.
void OptionPushView::showSwitch(const std::string& stem, bool on) {
    setEnabled(stem + "On", !on, false);
    setEnabled(stem + "Off", on, false);
}

void OptionPushView::viewUpdateQuestPush() { showSwitch("btnQuest", PushSwitch::quest().isOn()); }

void OptionPushView::viewUpdateFoodPush() { showSwitch("btnFood", PushSwitch::food().isOn()); }

// Finds the cell by its name, so the cell must already hang in the view's tree.
void OptionPushView::viewUpdateCharPush(Id charId) {
    Node* cell = widget(charNodeName(charId));
    const bool on = PushSwitch::visit(charId).isOn();
    UtilScene::setVisibleNode(cell, "ThumbCheckFrame", on);
    if (auto* button = find<Button>(cell, "btn")) {
        const auto picture = [charId](ThumbnailCat kind) { return ThumbManager::getCatThumbPath(charId, kind); };
        // A cat that is on shows Variant1, and Variant2 while pressed; one that is off shows
        // Plain, and Variant1 while pressed.
        button->loadTexture(picture(on ? ThumbnailCat::Variant1 : ThumbnailCat::Plain));
        button->loadTexturePressed(picture(on ? ThumbnailCat::Variant2 : ThumbnailCat::Variant1));
        button->loadTextureDisabled(picture(ThumbnailCat::Plain));
    }
}

void OptionPushView::createCharBtnView() {
    auto* list = widget<ListView>("listItem");
    if (!list) return;
    const auto& cats = getModel()->characters;
    Layout* row = nullptr;
    for (std::size_t index = 0; index < cats.size(); ++index) {
        // Index 0 opens the first row, so row is set before it is dereferenced. 20 cats give rows
        // of 8, 8 and 4.
        if (index % kCatsInRow == 0) {
            row = create<Layout>(Size{list->getContentSize().width, kRowShareOfList * list->getContentSize().height});
            row->setTouchEnabled(true);
            list->addChild(row);
        }
        addCharButton(*row, cats[index], index % kCatsInRow);
    }
}

void OptionPushView::addCharButton(Node& row, const DataBase::MCharacter& cat, std::size_t column) {
    Node* cell = UtilScene::loadCSB("Scene/Option/CharaBtnNode.csb");
    const Button* button = bindButton(cell, "btn", ButtonAction(&charCallback, cat.char_id).heldBy(this),
                                      {.bounce = false, .releaseTagTest = false});
    // A cell without its button does not join the row.
    if (!button) return;
    const float width = kCatScale * button->getContentSize().width;
    cell->setScale(kCatScale);
    // For a button 100 wide, width is 85, so column 0 lies at x = 75 and column 1 at 75 + 95 =
    // 170.
    cell->setPosition({width - kCatGap + static_cast<float>(column) * (width + kCatGap),
                       kCatShareOfRow * row.getContentSize().height});
    UtilScene::setText(cell, "lblName", cat.name);
    row.addChild(cell, 0, charNodeName(cat.char_id));
    // Comes after addChild, since the update looks the cell up by name.
    viewUpdateCharPush(cat.char_id);
}

void OptionPushNode::createModule() {
    initModule();
    OptionPushView* view = getView();
    view->questCallback = [view](bool on) {
        PushSwitch::quest().turn(on);
        view->viewUpdateQuestPush();
    };
    view->foodCallback = [view](bool on) {
        PushSwitch::food().turn(on);
        view->viewUpdateFoodPush();
    };
    view->allCharsCallback = [this](bool on) {
        for (const auto& cat : getModel()->characters) changeCharSetting(cat.char_id, on);
    };
    view->charCallback = [this](Id charId) { changeCharSetting(charId, !PushSwitch::visit(charId).isOn()); };
}

void OptionPushNode::changeCharSetting(Id charId, bool on) {
    // Stored first, because the view reads the setting back from PushSwitch.
    PushSwitch::visit(charId).turn(on);
    getView()->viewUpdateCharPush(charId);
}

}  // namespace Scenes
