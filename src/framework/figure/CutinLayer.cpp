/*
 * Plays a cut-in over the running screen, from choosing its row of master data to removing the
 * layer. Both public setups let the model pick the row first, since the view reads it for the
 * pictures, the text, the voice and the animation names. They then wire the view's callbacks to
 * the layer and build the scene. A lock in the view joins the two animations: it starts shut, the
 * end of the opening one releases it, and the first skip shuts it again and leads through the
 * closing one to `endCutin`.
 */
#include "framework/figure/CutinLayer.h"

#include "data/master/MCharacter.h"
#include "data/master/MConstant.h"
#include "framework/anim/SSCatNode.h"
#include "framework/figure/Lines.h"
#include "framework/figure/StandCharaNode.h"

namespace Scenes {
namespace {

using DataBase::CutInType;
using DataBase::TimeType;

constexpr const char* kFile = "Scene/Cutin/CutinLayer.csb";
constexpr float kCatScale = 1.5f;

void playSound(const char* sound) { Sound::SoundManager::getInstance()->playSE(sound); }

}  // namespace

TimeType CutinModel::currentTimeType() {
    // Both ends count, so 15:59:59 is still Noon and 16:00:00 is Evening. Night runs across
    // midnight, so it is not tested but is what remains: 19:00:00 to 5:59:59.
    const auto isBetween = [](const char* from, const char* to) {
        const UnixTime now = UtilTool::getTimestampSeconds();
        return UtilTool::convertUnixTimehhmmss(from) <= now && now <= UtilTool::convertUnixTimehhmmss(to);
    };
    if (isBetween("6:00:00", "15:59:59")) return TimeType::Noon;
    return isBetween("16:00:00", "18:59:59") ? TimeType::Evening : TimeType::Night;
}

void CutinModel::setCutinInfo(Id cutinId) { row_ = DataBase::MCutInDao::getInstance()->selectById(cutinId); }

void CutinModel::setCutinInfo(Id charId, CutInType type) {
    const bool timed = type == CutInType::Visit || type == CutInType::Event;
    const TimeType time = timed ? currentTimeType() : TimeType::Any;
    row_ = DataBase::MCutInDao::getInstance()->selectRandomByCharId(charId, type, time);
}

std::string CutinModel::getName() const {
    return DataBase::MCharacterDao::getInstance()->selectById(row_.char_id).name;
}

void CutinView::initView() {
    const DataBase::MCutIn& row = getModel()->getRow();
    owner()->addChild(createSceneFilter());
    loadIntoOwner(kFile);

    if (row.char_id > 0) {
        // In these two types the cat stands alone, in a container of its own, and the human figure
        // is never loaded.
        const bool catOnly = isType(CutInType::Order) || isType(CutInType::FirstVisit);
        if (!catOnly) addFigure();
        addCat(catOnly ? "nodeOnlyCat" : "nodeCat");
        setImage("imgCharaBg", fmt::format("Img/Cutin/bg_cutin_{}.png", row.char_id));
    }
    setText("txtMsg", withPlayerName(row.message));
    setText("txtName", getModel()->getName());

    // Where it leads nowhere, the next button is only shown, and a tap on it does nothing.
    setVisible("btnNext", true);
    if (isType(CutInType::Event)) bind("btnNext", &nextCallback);
    // Silent here because `playCutinEndAnimation` plays the tap sound itself once it is past the
    // lock. A tap that the lock refuses makes no sound.
    bind("btnSkip", &skipCallback, {.sound = Sound::SE_NONE, .bounce = false});

    speakLine(row.voice_id);
    playThen(root(), kFile, isType(CutInType::Order) ? "cutinOrder" : "cutin", [this] { endCutinStartAnimation(); });
    playSound(Sound::SE_CUTIN1);
}

void CutinView::addCat(std::string_view container) {
    const Id charId = getModel()->getRow().char_id;
    // The guide character named by the constant gets no cat. Its human figure is not affected.
    if (charId == DataBase::MConstantDao::getInstance()->getIntValue("navi.char_id")) return;
    SSCatNode* cat = SSCatNode::createNode();
    cat->createCat(charId, true);
    cat->setScale(kCatScale);
    cat->setEquip();
    cat->setSwallowTouches(true);
    cat->setCatTouchEnable(false);
    UtilScene::addChildNode(root(), container, cat);
}

void CutinView::addFigure() {
    const DataBase::MCutIn& row = getModel()->getRow();
    StandCharaNode* figure = StandCharaNode::createNode();
    // The expression and the marks must follow `setup`, which resets both. A row without a costume
    // gets the one that the player chose.
    figure->setup(row.char_id, costumeOrUsual(row.char_id, row.costume_id), CharaMode::Full);
    figure->setExpression(row.expression_id);
    figure->setEmotions(row.emotion_id);
    UtilScene::addChildNode(root(), "nodeHuman", figure);
}

void CutinView::endCutinStartAnimation() {
    playSound(Sound::SE_CUTIN2);
    btnLock_ = false;
}

void CutinView::playCutinEndAnimation() {
    // Tests and shuts the lock in one step. The first tap finds false and goes on; a second one
    // finds true and returns, so two taps cannot end the cut-in twice.
    if (std::exchange(btnLock_, true)) return;
    playSound(Sound::SE_TAP);
    playThen(root(), kFile, isType(CutInType::Order) ? "cutinOutOrder" : "cutinOut", [this] { endCallback(); });
}

void CutinLayer::setup(Id cutinId) {
    getModel()->setCutinInfo(cutinId);
    setup();
}

void CutinLayer::setup(Id charId, CutInType type) {
    getModel()->setCutinInfo(charId, type);
    setup();
}

void CutinLayer::setup() {
    getView()->skipCallback = [this] { getView()->playCutinEndAnimation(); };
    getView()->nextCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::QUEST_EVENT, false, true); };
    getView()->endCallback = [this] { endCutin(); };
    getView()->initView();
}

void CutinLayer::endCutin() {
    // Cuts off a line that is still being spoken. The callback comes before the removal because
    // removing the layer can destroy it, and the callback with it.
    Sound::SoundManager::getInstance()->stopAllSEVoice();
    onCutinEnd();
    removeFromParent();
}

}  // namespace Scenes
