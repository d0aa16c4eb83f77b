#pragma once

#include <map>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace engine {

/// Hands the host's touches, keys and typing to the running scene. Nothing gets through during a fade.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void cancelAllTouches();
    /// The nodes that claimed a finger that is still down, topmost first.
    std::vector<Node*> claimantsOf(int id) const;

    /// Goes to the text input that has the focus, if any, and otherwise to the key listeners.
    void key(Key key, KeyPhase phase);
    void typeText(std::string_view text);
    void composeText(std::string_view text);

    /// Gives `input` the focus and brings up the input method beside `worldBox`. It must let go before it dies.
    void focusTextInput(TextInput* input, Rect worldBox);
    /// Takes the focus away if `input` has it, without calling it back.
    void releaseTextInput(TextInput* input);
    TextInput* getTextInput() const { return textInput_; }

private:
    struct Claim {
        WeakRef<Node> node;
        WeakRef<TouchListener> listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };
    using Phase = Callback<void(const Touch&)> TouchCallbacks::*;

    static void deliver(Finger finger, Phase phase);

    std::map<int, Finger> fingers_;
    TextInput* textInput_ = nullptr;
    bool keyEndedTyping_ = false;
};

}  // namespace engine
