/*
 * Lets a developer choose a cat, an emotion, an expression and a type, then plays the matching
 * cut-in or figure. The choice buttons only write to the model, and nothing is shown until play
 * reads it. What is played becomes a child of the button "btnShow", which is both the stage and
 * the control that clears it. The layer removes itself when closed.
 */
#include "scenes/debug/DebugCutinLayer.h"

#include "framework/figure/CutinLayer.h"
#include "framework/figure/StandCharaNode.h"

namespace Scenes {
namespace {

constexpr int kNavigator = 1000;

}  // namespace

void DebugCutinView::initView() {
    loadIntoOwner("Scene/Debug/DebugCutinLayer.csb");
    initBtn();
    forEachNumbered<ListView>(root(), "ListView", [](ListView* list, int) { list->jumpToTop(); });
}

void DebugCutinView::initBtn() {
    bind("btnPlay", [this] { playDebug(); });
    bind("btnShow", [this] { showAreaClean(); });
    bind("btnClose", &closeCallback);

    DebugCutinModel* model = getModel();
    // Button 0 picks cat 1000, and the other buttons pick the cat of their own number.
    bindChoice("btnCat", 0, [model](int number) { model->catId = number == 0 ? kNavigator : number; });
    // Button 0 gives -1, which is kNoEmotion, and button 1 gives emotion 0. Expressions have no
    // such empty choice, so their buttons start at 1.
    bindChoice("btnEmotion", 0, [model](int number) { model->emotionId = number - 1; });
    bindChoice("btnExpression", 1, [model](int number) { model->extensionId = number - 1; });
    bindChoice("btnType", 1, [model](int number) { model->typeId = number; });
}

// No choice is made while binding, so the model's defaults hold until the first press. Each
// button's handler keeps copies of `press` and `choose`, which therefore outlive this call.
void DebugCutinView::bindChoice(const char* prefix, int first, const Callback<void(int)>& choose) {
    const auto press = [=, this](int chosen) {
        choose(chosen);
        // Runs over the whole group, so the button chosen before is enabled again in the same
        // pass.
        forEachNumbered<Button>(
            root(), prefix, [chosen](Button* button, int n) { button->setEnabled(n != chosen); }, first);
    };
    forEachNumbered<Button>(
        root(), prefix, [&](Button* button, int n) { bind(button->getName(), [=] { press(n); }); }, first);
}

void DebugCutinView::playDebug() {
    auto* area = widget<Button>("btnShow");
    if (!area) return;
    const int type = getModel()->typeId;
    if (type == DebugCutinModel::kSmallFigure || type == DebugCutinModel::kLargeFigure) {
        // A figure always counts as shown, whereas a cut-in can fail. A failure returns early and
        // leaves the area as it was, while kNothing passes both branches and shows the area with
        // nothing added.
        addFigure(*area);
    } else if (type != DebugCutinModel::kNothing && !addCutin(*area)) {
        return;
    }
    area->setVisible(true);
    area->setEnabled(true);
}

bool DebugCutinView::addCutin(Node& area) const {
    using namespace DataBase;
    const CutInType type = getModel()->typeId == DebugCutinModel::kVisitCutin ? CutInType::Visit : CutInType::Order;
    const MCutIn row = MCutInDao::getInstance()->selectRandomByCharId(getModel()->catId, type, TimeType::Any);
    // An id of -1 means that no cut-in was found for this cat and type. The check comes before the
    // layer is made, so nothing has to be undone.
    if (row.cutin_id == -1) return false;
    auto* cutin = CutinLayer::createLayer();
    cutin->setup(row.cutin_id);
    area.addChild(cutin, 0, "CutinLayer");
    return true;
}

void DebugCutinView::addFigure(Node& area) const {
    const DebugCutinModel& model = *getModel();
    const bool small = model.typeId == DebugCutinModel::kSmallFigure;
    auto* figure = StandCharaNode::createNode();
    figure->setup(model.catId, small ? CharaMode::Small : CharaMode::Medium);
    // kNoEmotion is a mark of the model and not a real emotion, so it must not reach the figure.
    if (model.emotionId != DebugCutinModel::kNoEmotion) figure->setEmotion(model.emotionId);
    figure->setExpression(model.extensionId);
    figure->setPosition(winSize().at({0.5f, small ? 0.6f : 0.25f}));
    area.addChild(figure, 0, "figure");
}

void DebugCutinView::showAreaClean() {
    auto* area = widget<Button>("btnShow");
    if (!area) return;
    // Takes out everything that earlier plays added, so the next one starts on an empty area.
    area->removeAllChildren();
    area->setEnabled(false);
    area->setVisible(false);
}

void DebugCutinLayer::createModule() {
    initModule();
    getView()->closeCallback = [this] { removeFromParent(); };
}

}  // namespace Scenes
