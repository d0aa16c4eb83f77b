#pragma once

#include "data/master/MCutIn.h"
#include "data/master/MItem.h"
#include "data/player/TGrow.h"
#include "framework/anim/SSGrowEffectNode.h"

namespace Scenes {

/// A field's crop, how far it has grown, and what its last harvest brought.
struct GrowFieldModel : Model {
    enum class FieldStatus { None, Unlocking, Growing, Ready };

    /// A field that the player has not opened has the status `None`.
    void setFieldInfo(Id growId);
    void checkHarvest();
    void updateDataFromApi();

    Id getItemId() const;
    int getItemCount() const;
    std::string getDispItemCount() const;

    FieldStatus fieldStatus = FieldStatus::None;
    DataBase::TimeType timeType = DataBase::TimeType::Noon;
    DataBase::MGrow grow;
    DataBase::MItem item;
    DataBase::TGrow userGrow;
    ValueMap harvestItem;
};

/// A field's picture and its animations.
class GrowFieldView : public View<GrowFieldModel> {
public:
    void initView() override;
    void setField();
    void setEnabled(bool enabled) { View::setEnabled("btnField", enabled); }
    void showTutorialCursol();
    void closeTutorialCursol();

    void playWaitAnimation();
    void playWaitHarvestAnimation();
    void playHarvestAnimation();
    void playGrowSe() const;
    void unlock();

    Callback<> touchCallback;
    Callback<> harvestEndCallback;
    Callback<> unlockEndCallback;

private:
    void setImageField();
    void setHarvestItem();
    void showReadyEffects(bool shown);
    void playOnField(std::string_view animation, bool loop);
    SSGrowEffectNode* addEffect(SSGrowEffectView::EffectType type);
    void removeEffect();

    void endHarvestAnimation();
    void playUnlockAnimation();
    void endUnlockAnimation();
    void showUnlockPopup();

    WeakRef<SSGrowEffectNode> effect_;
};

/// One plot of the garden. A tap harvests it when it is ready, and otherwise asks for its balloon.
class GrowFieldNode : public NodeTriad<GrowFieldNode, GrowFieldModel, GrowFieldView> {
public:
    /// Nothing shows until `setup`.
    void createModule();
    void setup(Id growId, DataBase::TimeType timeType);
    void updateField(DataBase::TimeType timeType);
    void setEnabled(bool enabled) { getView()->setEnabled(enabled); }

    /// Plays the harvest that the server has just answered.
    void harvest();
    /// Lets the field appear, once a mission has opened it.
    void unlock();

    Callback<> showBalloonCallback;
    Callback<> harvestEndCallback;

private:
    void canHarvest();
    void sendHarvestApi();
    void harvestEnd();
    void effectEnd();
    void playWaitAnimation();
    void updateDisp();
};

}  // namespace Scenes
