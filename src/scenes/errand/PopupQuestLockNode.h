#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

/// The name of something locked, and what opens it.
class PopupQuestLockModel : public Model {
public:
    void createQuestCondition(Id questId);
    void createAreaCondition(Id areaId);

    const std::string& getStrQuestTitle() const { return title_; }
    const std::string& getStrQuestCondition() const { return condition_; }

private:
    std::string title_;
    std::string condition_;
};

class PopupQuestLockView : public View<PopupQuestLockModel> {
public:
    void initView() override;
    void showQuestCondition();
    void showEventAreaCondition();

    Callback<> okCallback;
};

/// Explains what opens a locked errand or area.
class PopupQuestLockNode : public NodeTriad<PopupQuestLockNode, PopupQuestLockModel, PopupQuestLockView> {
public:
    void createModule();
    void showQuestCondition(Id questId);
    /// An area opens with its first errand, and an event's area with the event.
    void showAreaCondition(Id firstQuestId, Id areaId, bool isEvent);
};

}  // namespace Scenes
