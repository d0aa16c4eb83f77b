#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

/// The stored setting that is true while the player wants no more news today.
inline constexpr const char* kInfoTodayKey = "infoTodayFlg";

struct InfomationModel : Model {};

class InfomationView : public View<InfomationModel> {
public:
    void initView() override;
    void setVisibleMenu();
    void setVisibleDownloadMessage();

    Callback<> closeCallback;

private:
    void initCheckbox();
    static void selectedEvent(bool ticked);
};

/// The news page in a popup, with a box to tick for no more news today.
class InfomationLayer : public LayerTriad<InfomationLayer, InfomationModel, InfomationView> {
public:
    void createModule();
    /// Neither mode has the box.
    void setDownloadMode() { getView()->setVisibleDownloadMessage(); }
    void setMenuMode() { getView()->setVisibleMenu(); }
    void closeAnimEnd();

    Callback<> closeCallback;
};

}  // namespace Scenes
