/*
 * Runs one plot of the garden. The model works out the status from the clock, the view plays what
 * belongs to it, and the node joins the two with a one-second timer and the harvest request. A tap
 * on a ready field sends the request; its answer stops the timer and plays the harvest, whose end
 * sets the field growing and starts the timer again. An unlock takes the same way back through its
 * own animation and a popup. The status has to be set before an animation starts, since the
 * picture is chosen from it.
 */
#include "scenes/home/GrowFieldNode.h"

#include "framework/Prelude.h"
#include "framework/bars/MenuBarLayer.h"
#include "framework/base/Cursol.h"
#include "framework/popup/PopupThumbNode.h"
#include "net/HarvestApi.h"
#include "scenes/home/GardenParts.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {

using Network::HarvestApi;
using Status = GrowFieldModel::FieldStatus;

namespace {

constexpr auto csbFilenameTemplate = "Scene/Home/Grow/Field{}Node.csb";
constexpr auto csbFilenameEffectTemplate = "Scene/Home/Grow/EffectGrow/EffectGrow{}Node.csb";
constexpr auto csbFilenameHarvestEffect = "Scene/Home/Grow/EffectGrow/EffectHarvestNode.csb";
constexpr auto csbFilenameHarvestEffectKira = "Scene/Common/Effect/Shine3Node.csb";
constexpr auto kGrowthTimer = "updateDisp";

/// A larger harvest shows its picture twice.
constexpr int kLargestSmallHarvest = 10;
/// The fields' sounds follow this one.
constexpr int kSoundBeforeFields = 4;

}  // namespace

void GrowFieldModel::setFieldInfo(Id growId) {
    std::tie(grow, userGrow) = DataBase::TGrowDao::getInstance()->getGrowData(growId);
    item = DataBase::MItemDao::getInstance()->selectById(grow.item_id);
    fieldStatus = Status::None;
    // Without a row of the player's for this field the ids differ, and the status stays None.
    if (userGrow.grow_id == growId) checkHarvest();
}

void GrowFieldModel::checkHarvest() {
    // grow_start_at is the moment of ripeness: with 500, the crop is growing at 500 and ready at
    // 501. This overwrites whatever status was there, Unlocking included, so the timer that calls
    // it must rest during an unlock.
    fieldStatus = UtilTool::getTimestampSeconds() > userGrow.grow_start_at ? Status::Ready : Status::Growing;
}

void GrowFieldModel::updateDataFromApi() {
    harvestItem = HarvestApi::getInstance()->getResponseHarvestItem();
    // Fetches the row again after the harvest, so that later checks use its new time.
    userGrow = DataBase::TGrowDao::getInstance()->selectById(grow.grow_id);
}

Id GrowFieldModel::getItemId() const { return UtilTool::getInt64(harvestItem, "item_id"); }

// An answer without a count gives -1, which shows no text and makes playHarvestAnimation end at
// once.
int GrowFieldModel::getItemCount() const { return UtilTool::getInt(harvestItem, "item_num", -1); }

std::string GrowFieldModel::getDispItemCount() const {
    return getItemCount() > 0 ? fmt::format("+{}", getItemCount()) : "";
}

void GrowFieldView::initView() {
    Node* field = loadIntoOwner(fmt::format(csbFilenameTemplate, getModel()->grow.grow_id));
    if (!field) return;
    field->setName("csbNode");
    bindGardenButton(
        widget<Button>("btnField"), [field] { ButtonTouchHandler::bounce(field); }, [this] { touchCallback(); });
    setField();
}

void GrowFieldView::setField() {
    const Status status = getModel()->fieldStatus;
    root()->setVisible(status != Status::None);
    setImageField();
}

void GrowFieldView::setImageField() {
    const GrowFieldModel& model = *getModel();
    const bool looksRipe = model.fieldStatus == Status::Ready || model.fieldStatus == Status::Unlocking;
    const auto picture = [&](DataBase::TimeType time) {
        // Field 3, ready, at time 1 gives grow3_2_1.png; while growing it is grow3_1_1.png.
        return fmt::format("Img/Home/GrowPoint/grow{}_{}_{}.png", model.grow.grow_id, looksRipe ? 2 : 1,
                           static_cast<int>(time));
    };
    // A field without a picture for this time of day falls back to the one for noon.
    if (!UtilScene::setImg(widget("imgField"), picture(model.timeType))) {
        setImage("imgField", picture(DataBase::TimeType::Noon));
    }
}

void GrowFieldView::showTutorialCursol() { playCursol(root(), kCursolName, CursolType::Left); }

void GrowFieldView::closeTutorialCursol() { stopCursol(root(), kCursolName); }

// On the crop alone, so that the bounce of a press goes on.
void GrowFieldView::playOnField(std::string_view animation, bool loop) {
    setImageField();
    const std::string file = fmt::format(csbFilenameTemplate, getModel()->grow.grow_id);
    UtilScene::playAnimationName(widget("nodeCrop"), file, animation, loop);
}

void GrowFieldView::showReadyEffects(bool shown) {
    showLooping(widget("HarvestWaitEffectNode"), shown,
                fmt::format(csbFilenameEffectTemplate, getModel()->grow.grow_id));
    showLooping(widget("nodeSparkle"), shown, csbFilenameHarvestEffectKira);
}

void GrowFieldView::playWaitAnimation() {
    showReadyEffects(false);
    playOnField("idle", true);
}

void GrowFieldView::playWaitHarvestAnimation() {
    showReadyEffects(true);
    playOnField("harvestIdle", true);
}

void GrowFieldView::playGrowSe() const {
    // Field 1 plays sound 5, field 2 sound 6.
    Sound::SoundManager::getInstance()->playSE(Sound::seName(kSoundBeforeFields + getModel()->grow.grow_id));
}

SSGrowEffectNode* GrowFieldView::addEffect(SSGrowEffectView::EffectType type) {
    effect_ = SSGrowEffectNode::createNode();
    effect_->loadFile(type);
    effect_->playAnim(1);
    UtilScene::addChildNode(root(), "nodeEffect", effect_);
    return effect_;
}

void GrowFieldView::removeEffect() {
    // The reference is weak, so it is null when no effect was added or it has already gone.
    if (effect_) effect_->removeFromParent();
}

void GrowFieldView::playHarvestAnimation() {
    playWaitAnimation();
    // Blocks a second harvest while this one plays; endHarvestAnimation unblocks the button, also
    // when there is nothing to show.
    setEnabled(false);
    if (getModel()->getItemCount() < 1) return endHarvestAnimation();
    setHarvestItem();
    setVisible("HarvestEffect", true);
    playThen(
        widget("HarvestEffect"), csbFilenameHarvestEffect, "harvest", [this] { endHarvestAnimation(); }, kHalfSpeed);
    addEffect(SSGrowEffectView::EffectType::Harvest);
}

void GrowFieldView::setHarvestItem() {
    const std::string picture = fmt::format("Img/Thumb/m/material/mtrl_{}.png", getModel()->getItemId());
    setImage("imgItem1", picture);
    setImage("imgItem2", picture);
    setText("lblCnt", getModel()->getDispItemCount());
    // Ten pieces show one picture, eleven show two.
    setVisible("LeftNode", getModel()->getItemCount() > kLargestSmallHarvest);
}

void GrowFieldView::endHarvestAnimation() {
    setEnabled(true);
    removeEffect();
    showLooping(widget("HarvestEffect"), false, csbFilenameHarvestEffect);
    // Must come before the callback, because effectEnd picks the waiting animation by the status.
    getModel()->fieldStatus = Status::Growing;
    harvestEndCallback();
}

void GrowFieldView::unlock() {
    getModel()->fieldStatus = Status::Unlocking;
    setField();
    playUnlockAnimation();
}

void GrowFieldView::playUnlockAnimation() {
    setEnabled(false);
    // The end of the effect, not of the field's own animation, finishes the unlock.
    addEffect(SSGrowEffectView::EffectType::Unlock)->onPlayEnd = [this](auto*) { endUnlockAnimation(); };
    playOnField("unlock", false);
}

void GrowFieldView::endUnlockAnimation() {
    removeEffect();
    setEnabled(true);
    // Set without a look at the clock; the timer that effectEnd starts checks it a second later.
    getModel()->fieldStatus = Status::Ready;
    showUnlockPopup();
}

void GrowFieldView::showUnlockPopup() {
    const GrowFieldModel& model = *getModel();
    auto* popup = PopupThumbOneBtnNode::createNode();
    popup->showImg(fmt::format("Img/Thumb/l/grow/{}.png", model.grow.grow_id),
                   fmt::format("収穫元 {} から\n{}が収穫できるようになりました。", model.grow.name, model.item.name),
                   Sound::SE_EVENT_ORDER);
    popup->showShine1Effect();
    // The popup hangs on the scene and may outlive this field, hence the guard.
    popup->onDecided = whileAlive([this] { unlockEndCallback(); });
    addToScene(popup, ZOrder::kMenuPopup);
}

void GrowFieldNode::createModule() {
    getView()->touchCallback = [this] {
        MenuBarManager::close();
        canHarvest();
    };
    getView()->harvestEndCallback = [this] { harvestEnd(); };
    getView()->unlockEndCallback = [this] { effectEnd(); };
}

// The order matters: initView takes the file name and the picture from the model. A field that is
// not open gets no timer until unlock.
void GrowFieldNode::setup(Id growId, DataBase::TimeType timeType) {
    getModel()->timeType = timeType;
    getModel()->setFieldInfo(growId);
    getView()->initView();
    if (getModel()->fieldStatus != Status::None) effectEnd();
}

void GrowFieldNode::updateField(DataBase::TimeType timeType) {
    getModel()->timeType = timeType;
    getView()->setField();
}

// A tap does nothing while the field is unlocking. On a growing field it also does nothing while a
// popup is open or when no balloon callback is set.
void GrowFieldNode::canHarvest() {
    const Status status = getModel()->fieldStatus;
    if (status == Status::Ready) {
        sendHarvestApi();
    } else if (status == Status::Growing && !UtilScene::isPopupNode() && showBalloonCallback) {
        getView()->playGrowSe();
        showBalloonCallback();
    }
}

void GrowFieldNode::sendHarvestApi() {
    auto* api = HarvestApi::getInstance();
    // Set before either request goes out, so that the tutorial's answer and the normal one both
    // lead to harvest.
    api->whenCompleted(this, [this] { harvest(); });
    if (UserData::getInstance()->isTutorial()) {
        getView()->closeTutorialCursol();
        api->sendTutorialApi();
    } else {
        api->sendApi(getModel()->grow.grow_id, HarvestApi::UseCoinType::None);
    }
}

void GrowFieldNode::harvest() {
    // Otherwise updateDisp could change the status and start a waiting animation in the middle of
    // the harvest.
    unschedule(kGrowthTimer);
    getModel()->updateDataFromApi();
    getView()->playGrowSe();
    getView()->playHarvestAnimation();
}

void GrowFieldNode::harvestEnd() {
    effectEnd();
    harvestEndCallback();
    // The view has just enabled the button again, so the tutorial's block has to come after that.
    if (UserData::getInstance()->isTutorial()) setEnabled(false);
    TutorialManager::advance();
}

void GrowFieldNode::unlock() {
    unschedule(kGrowthTimer);
    // Reads the player's row afresh, as the field may have had none at setup. The view then
    // replaces the status with Unlocking.
    getModel()->setFieldInfo(getModel()->grow.grow_id);
    getView()->unlock();
}

void GrowFieldNode::effectEnd() {
    // Started even for a ready field, where the first tick stops it again.
    schedule(kGrowthTimer, 1, [this] { updateDisp(); });
    playWaitAnimation();
}

void GrowFieldNode::playWaitAnimation() {
    if (getModel()->fieldStatus == Status::Ready) getView()->playWaitHarvestAnimation();
    if (getModel()->fieldStatus == Status::Growing) getView()->playWaitAnimation();
}

void GrowFieldNode::updateDisp() {
    const Status before = getModel()->fieldStatus;
    getModel()->checkHarvest();
    // Only a change starts an animation; otherwise the loop would begin anew each second.
    if (getModel()->fieldStatus != before) playWaitAnimation();
    // A ripe crop stays ripe until it is harvested, so there is nothing left to check.
    if (getModel()->fieldStatus == Status::Ready) unschedule(kGrowthTimer);
}

}  // namespace Scenes
