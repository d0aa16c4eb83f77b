#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct EventModel : Model {
    void initModel() { initCallback(); }

    Callback<> initCallback;
};

class EventView : public SceneView<EventModel> {
public:
    Callback<void(SceneId)> leaveCallback;

    // The event's rules, its featured cats and its items are to come; their buttons already lead here.
    void showEventRoulePopupWindow() {}
    void showEventPickupPopupWindow() {}
    void showEventItemPopupWindow() {}

private:
    void setupViewInfo() override;
    void initBtn() override;
};

/// The outline of a screen for events. No scene id builds it, and only its ways out lead anywhere.
class EventScene : public SceneTriad<EventScene, EventModel, EventView> {
public:
    void createModule();
    void sendApi() override { getModel()->initModel(); }
};

}  // namespace Scenes
