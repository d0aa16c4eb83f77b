#pragma once

#include <string>

#include "define/Types.h"

namespace Scenes {

/// A stored setting that lets the game post one kind of notification. Each is on until it is turned off.
class PushSwitch {
public:
    static PushSwitch quest();
    static PushSwitch food();
    static PushSwitch visit(Id charId);

    bool isOn() const;
    /// Turning it off also withdraws the notification that is waiting.
    void turn(bool on) const;

    /// The switch above all others, which leaves their settings as they are.
    static bool isMasterOn();
    static void turnMaster(bool on);

private:
    PushSwitch(std::string key, int notification) : key_(std::move(key)), notification_(notification) {}

    static void allPushCancel();
    void pushCancel() const;

    std::string key_;
    int notification_;
};

}  // namespace Scenes
