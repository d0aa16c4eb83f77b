#pragma once

#include <type_traits>

#include "audio/SoundIds.h"
#include "engine/ui/Widget.h"

namespace Scenes {

using namespace engine;

/// The tag of whatever holds the one-button lock, for as long as it is pressed.
inline constexpr int kLockTag = 9999;

/// What a button does: a function, or the address of a callback member that the owner may fill or replace later.
class ButtonAction {
public:
    /// `[this] { ... }`
    template <class Function>
    requires std::is_invocable_v<Function&> ButtonAction(Function function)
        : current_([action = Callback<>(std::move(function))] { return action; }) {}

    /// `&closeCallback`
    ButtonAction(const Callback<>* member) : current_([member] { return *member; }) {}

    /// `{&tabCallback, index}`
    template <class Parameter, class Argument>
    ButtonAction(const Callback<void(Parameter)>* member, Argument argument)
        : current_([member, argument]() -> Callback<> {
              if (!*member) return nullptr;
              return [action = *member, argument] { action(argument); };
          }) {}

    /// Becomes empty once `holder` is gone.
    ButtonAction heldBy(const Ref* holder) const;

    Callback<> get() const { return current_(); }

private:
    Callback<Callback<>()> current_;
};

struct ButtonOptions {
    const char* sound = Sound::SE_TAP;
    bool bounce = true;
    /// Without it a release acts even when its press was ignored.
    bool releaseTagTest = true;
};

/// The rule of every button: one at a time, a bounce on the press, sound and action on the release, then a short pause.
class ButtonTouchHandler {
public:
    /// Makes a handler the button's touch listener. A null button is ignored.
    static void attach(Widget* button, ButtonAction action, ButtonOptions options = {});

    static void bounce(Node* node);

    // The steps of the rule, which the back key follows too.
    static bool isBlocked(const Node& holder);
    static void takeLock(Node& holder);
    static void releaseLock(Node& holder);
    static void startPause(Node& holder);

private:
    void handle(Widget& button, TouchEventType type) const;

    ButtonTouchHandler(ButtonAction action, ButtonOptions options) : action_(std::move(action)), options_(options) {}

    ButtonAction action_;
    ButtonOptions options_;
};

}  // namespace Scenes
