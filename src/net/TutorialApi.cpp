/*
 * Sends the user record's checkpoint and, when the answer comes, reports the record's value at
 * that time to tracking before it completes.
 */
#include "net/TutorialApi.h"

#include "data/UserData.h"
#include "net/Reporting.h"

namespace Network {

void TutorialApi::sendApi() {
    send("tutorial/update", {{"tutorial", CommonData::UserData::getInstance()->getTutorialCheckPoint()}});
}

void TutorialApi::setup(const ValueMap&) {
    const auto* user = CommonData::UserData::getInstance();
    const std::string checkPoint = std::to_string(user->getTutorialCheckPoint());
    track(TrackType::Tutorial, "チュートリアルポイント" + checkPoint, checkPoint);
    // Goes out with every answer that finds the tutorial over.
    if (!user->isTutorial()) sendLtv(LtvEvent::TutorialFinished);
    completedCallback();
}

}  // namespace Network
