#pragma once

#include <vector>

#include "framework/base/Triad.h"

namespace Scenes {

/// A login bonus: its rewards by day, and which day it is.
struct PopupLoginBonusModel : Model {
    struct Reward {
        Define::ObjectType type;
        Id id;
        int count;
    };

    void load(const ValueMap& loginBonus);
    /// Counts from today; null when the card has no such day.
    const Reward* rewardIn(int days) const;

    ValueMap bonus;
    std::vector<Reward> rewards;
    /// Counts from 1.
    int day = 0;
};

/// The stamp card of the daily bonus.
class PopupLoginBonusView : public View<PopupLoginBonusModel> {
public:
    void showCard(const std::string& popupName);
    virtual const ValueMap& getBonus() const;

    Callback<> okCallback;
    Callback<> closedCallback;

protected:
    /// Loads the card's file and lays out its cells.
    virtual void loadCard();
    Node* createCell(int index, Vec2 position) const;

private:
    static std::string getItemName(const PopupLoginBonusModel::Reward& reward);
    void showCatAndSpeech();
    void setTomorrowReward();
    void stampAnim(int index);
};

/// The stamp card of an event, with its title and period and its cells in one line.
class PopupEventLoginBonusView : public PopupLoginBonusView {
public:
    const ValueMap& getBonus() const override;

private:
    void loadCard() override;
};

/// Shows a stamp card, and calls `closeCallback` when it has gone. A bonus without a reward for today is passed over.
template <class Self, class ViewType>
class StampCardNode : public NodeTriad<Self, PopupLoginBonusModel, ViewType> {
public:
    void createModule() {
        ViewType* view = this->getView();
        view->closedCallback = [this] {
            this->callBtnClose();
            this->removeFromParent();
        };
        this->getModel()->load(view->getBonus());
        if (this->getModel()->rewardIn(0)) {
            view->showCard(this->popupName);
        } else {
            this->scheduleOnce("skip", 0, view->closedCallback);
        }
    }
};

struct PopupLoginBonusNode : StampCardNode<PopupLoginBonusNode, PopupLoginBonusView> {
    PopupLoginBonusNode() { popupName = "popupLoginBonusNode"; }
};

struct PopupEventLoginBonusNode : StampCardNode<PopupEventLoginBonusNode, PopupEventLoginBonusView> {
    PopupEventLoginBonusNode() { popupName = "popupEventLoginBonusNode"; }
};

}  // namespace Scenes
