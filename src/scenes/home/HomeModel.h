#pragma once

#include "data/master/MBanner.h"
#include "data/master/MCutIn.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// Noon from 6:00, evening from 16:00 and night from 19:00, on today's date in the device's time zone.
DataBase::TimeType timeTypeAt(UnixTime time);

/// What the home keeps of the server's answer, and the time of day.
struct HomeModel : Model {
    HomeModel();
    ~HomeModel() override;

    void setupModelFromHomeApi();
    void updatePresentBoxCount();

    /// The time of day is kept where the other screens can read it.
    static void setTimeId();
    static DataBase::TimeType getTimeType();
    static int getGardenId();
    static DataBase::MBanner getBannerMaster();

    bool isCatMsgCount = false;
    int presentCount = 0;
    int newMissionCount = 0;
    bool clearQuestFlg = false;
    bool loginBonusFlg = false;
    bool eventLoginBonusFlg = false;
};

}  // namespace Scenes
