#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// One finger, in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// `onBegan` answers whether the listener claims the finger; only then does it hear the rest. A claim by a listener
/// that swallows keeps the finger from everything drawn below.
struct TouchCallbacks {
    Callback<bool(const Touch&)> onBegan;
    Callback<void(const Touch&)> onMoved;
    Callback<void(const Touch&)> onEnded;
    Callback<void(const Touch&)> onCancelled;
    bool swallow = false;
};

/// Touch callbacks that are attached to a node. They may be changed at any time.
class TouchListener : public Ref, public TouchCallbacks {
public:
    explicit TouchListener(TouchCallbacks callbacks) : TouchCallbacks(std::move(callbacks)) {}

    /// A disabled listener claims no new fingers.
    bool enabled = true;
};

enum class Key { Back = 6, Backspace, Delete, Enter, Left, Right, Home, End, Paste };
enum class KeyPhase { Pressed, Released };

/// What receives typing while it has the focus.
class TextInput {
public:
    virtual ~TextInput() = default;
    virtual void insertText(std::string_view text) = 0;
    /// The input method's text that is not yet confirmed.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void onFocusLost() = 0;
};

}  // namespace engine
