/*
 * Runs a debug screen on which one cat can be swapped, dressed, animated and scaled. One list view
 * serves three modes: each mode button refills it with labels and hands over a new tap handler, so
 * the handler in force fits the rows on show. The scene supplies the back and scale callbacks,
 * while the view itself handles the mode buttons. A cat must be picked first, because taps on
 * clothes or motions do nothing without one.
 */
#include "scenes/debug/DebugAnimSpriteStudioScene.h"

#include "audio/SoundManager.h"
#include "data/master/MCharacter.h"
#include "data/master/MEquip.h"

namespace Scenes {

using namespace DataBase;

namespace {

constexpr float kScaleStep = 0.2f;
constexpr long kMostScaleSteps = 20;
constexpr Color kOrange{255, 127, 0};

// The motions from 1 on.
constexpr std::array kMotionLabels{"歩き",      "待機",      "ゴハンA",   "ゴハンB",   "おさわり1",
                                   "おさわり2", "おさわり3", "おさわり4", "おさわり5", "おさわり6",
                                   "オツカイ1", "オツカイ2", "オツカイ3"};

}  // namespace

void DebugAnimSpriteStudioView::initView() {
    loadIntoOwner("Scene/Debug/Anim/DebugAnimSpriteStudioScene.csb");
    initBtn();
    // Comes after the layout is loaded, because it writes to the label, the buttons and the
    // holder. The default of 1 is 5 steps, which leaves both scale buttons enabled.
    setCatScale(catScale_);
}

void DebugAnimSpriteStudioView::initBtn() {
    bind("btnBack", &backCallback);
    bind("BtnAdd", &scaleUpCallback);
    bind("BtnDown", &scaleDownCallback);
    // The list modes change at once, without the button rule's lock and pause.
    using List = void (DebugAnimSpriteStudioView::*)();
    for (const auto& [name, list] : {std::pair<const char*, List>{"btnChar", &DebugAnimSpriteStudioView::listCats},
                                     {"btnEquip", &DebugAnimSpriteStudioView::listClothes},
                                     {"btnAnim", &DebugAnimSpriteStudioView::listMotions}}) {
        auto* button = widget<Button>(name);
        if (!button) continue;
        button->addTouchEventListener(whileAlive([this, list](Widget*, TouchEventType type) {
            // The listener also hears the start, the moves and the cancelling of a touch. Acting
            // on the end alone gives one refill per tap.
            if (type != TouchEventType::Ended) return;
            Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
            (this->*list)();
        }));
    }
}

void DebugAnimSpriteStudioView::setCatScale(float scale) {
    // Going through a whole number of steps keeps rounding errors from piling up over many
    // presses: 1.0 is 5 steps, and 1.0 + 0.2 gives 6 steps and the text 1.20.
    const long steps = std::lround(scale / kScaleStep);
    catScale_ = static_cast<float>(steps) * kScaleStep;
    setText("lblScale", fmt::format("{:.2f}", catScale_));
    // The buttons keep the range: at 20 steps, a scale of 4.00, BtnAdd goes off, and at 0 steps
    // BtnDown does.
    setEnabled("BtnAdd", steps < kMostScaleSteps);
    setEnabled("BtnDown", steps > 0);
    if (Node* holder = widget("nodeCat")) holder->setScale(catScale_);
}

void DebugAnimSpriteStudioView::updateMenuList(const std::vector<std::string>& labels, Callback<void(int)> onSelect) {
    fillTextList(widget<ListView>("listViewMenu"), labels, std::move(onSelect), kOrange);
}

void DebugAnimSpriteStudioView::listCats() {
    const auto cats = MCharacterDao::getInstance()->selectAll();
    // The handler holds its own copy of the rows, since it runs long after this method returns.
    // Labels and rows share one order, so the tapped index fits both.
    updateMenuList(labelsOf(cats, &MCharacter::name), [this, cats](int index) {
        // The old cat is released before the reference moves on, as nothing here could reach it
        // afterwards.
        if (cat_) cat_->releaseCat();
        cat_ = SSCatNode::createNode();
        cat_->createCat(cats.at(index).char_id, false);
        UtilScene::addChildNode(root(), "nodeCat", cat_);
    });
}

void DebugAnimSpriteStudioView::listClothes() {
    const auto clothes = MEquipDao::getInstance()->selectAll();
    updateMenuList(labelsOf(clothes, &MEquip::name), [this, clothes](int index) {
        const MEquip& piece = clothes.at(index);
        if (cat_) cat_->setEquip(piece.type, piece.equip_id, piece.group_id);
    });
}

void DebugAnimSpriteStudioView::listMotions() {
    updateMenuList({kMotionLabels.begin(), kMotionLabels.end()}, [this](int index) {
        // Rows count from 0 and motions from 1: the first row plays motion 1, the last of the 13
        // plays motion 13.
        if (cat_) cat_->playAnim(static_cast<SSCatView::AnimType>(index + 1), false);
    });
}

void DebugAnimSpriteStudioScene::createModule() {
    DebugAnimSpriteStudioView* view = getView();
    view->backCallback = goBack;
    view->scaleUpCallback = [view] { view->setCatScale(view->getCatScale() + kScaleStep); };
    view->scaleDownCallback = [view] { view->setCatScale(view->getCatScale() - kScaleStep); };
}

}  // namespace Scenes
