#pragma once

#include "platform/TapjoyInterface.h"

#include <string>

namespace Network {

using TrackType = TapjoyInterface::TarackType;

/// The lifetime-value events of the install tracker.
enum class LtvEvent { Purchase = 7444, TutorialFinished = 7445, Registered = 7446 };

void sendLtv(LtvEvent event);
void track(TrackType kind, const std::string& first, const std::string& second);
void trackOutsideTutorial(TrackType kind, const std::string& first, const std::string& second);

/// Whether the tutorial is over and the player has left both notifications as a whole and this kind switched on.
bool wantsNotification(const std::string& settingKey);
/// The server constant of that key with the cat's name filled in.
std::string notificationText(const std::string& constantKey, const std::string& catName);

}  // namespace Network
