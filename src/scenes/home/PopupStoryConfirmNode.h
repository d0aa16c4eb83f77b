#pragma once

#include "data/player/TMission.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// A cat's order, and the request that fulfils it.
class PopupStoryConfirmModel : public Model {
public:
    const DataBase::MissionData& getMissionData() const { return order_; }
    void setMissionData(const DataBase::MissionData& order) { order_ = order; }
    const DataBase::MMission& getMission() const { return std::get<DataBase::MMission>(order_); }
    /// The story that the order unlocks; 0 when it has no reward.
    Id getStoryId() const;
    static std::string getPresentName(Id presentId);

    void orderClear();

    Callback<> completeCallback;

private:
    DataBase::MissionData order_;
};

/// The three steps of handing presents over: the question, the note, and the offer to play the story.
class PopupStoryConfirmView : public View<PopupStoryConfirmModel> {
public:
    void showOrderConfirmPopup();
    void showOrderCompletePopup();
    void showStoryPlayPopup();

    Callback<> orderCallback;
    Callback<> finishCallback;

private:
    ValueMap describePresents(std::string_view suffix) const;
};

/// Gives a cat the presents that it has ordered. It adds itself to the running scene, and removes itself.
class PopupStoryConfirmNode : public NodeTriad<PopupStoryConfirmNode, PopupStoryConfirmModel, PopupStoryConfirmView> {
public:
    void createModule();
    void showOrderConfirmPopup(const DataBase::MissionData& order);

    /// The order is fulfilled, and the player has chosen not to read its story now.
    Callback<> finishCallback;
};

}  // namespace Scenes
