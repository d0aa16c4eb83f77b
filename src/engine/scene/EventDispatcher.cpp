/*
 * Routes touches, keys and typed text to the running scene or to the focused text input. The
 * listeners of a finger are chosen once, when it goes down, and kept as weak claims under its id;
 * its later events go to those claims without a new search. Callbacks may remove nodes, cancel
 * fingers or move the focus, so the code copies what it walks and looks state up again after
 * calling out.
 */
#include "engine/scene/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

bool acceptsInput() { return Director::getInstance()->getRunningScene() && !Director::getInstance()->isInTransition(); }

void collectListening(Node& node, Node::Children& found) {
    node.inDrawOrder([&](Node& child) { collectListening(child, found); },
                     [&] {
                         if (!node.getTouchListeners().empty() || node.getKeyListener()) found.emplace_back(&node);
                     });
}

// Empty without a scene or during a transition. The references keep the nodes alive while the
// callbacks of the caller change the tree.
Node::Children listeningNodesTopmostFirst() {
    Node::Children found;
    if (acceptsInput()) collectListening(*Director::getInstance()->getRunningScene(), found);
    std::reverse(found.begin(), found.end());
    return found;
}

}  // namespace

void EventDispatcher::touchBegan(int id, Vec2 location) {
    // If the id is still down, its former claimants hear a cancel before it is used again.
    touchCancelled(id);
    const Touch touch{id, location, location, location};
    fingers_[id] = {touch, {}};
    for (const auto& node : listeningNodesTopmostFirst()) {
        for (const auto& listener : std::vector(node->getTouchListeners())) {
            if (!node->isRunning() || !listener->enabled || !listener->onBegan(touch)) continue;
            // Looked up only now, because a reference taken before `onBegan` could point to an
            // erased entry.
            const auto finger = fingers_.find(id);
            if (finger == fingers_.end()) return;  // The listener has cancelled it.
            finger->second.claims.push_back({node.get(), listener.get()});
            if (listener->swallow) return;
        }
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    Touch& touch = finger->second.touch;
    // Recorded even while input is refused, so the next move delivered has the delta of its own
    // step alone.
    touch.previousLocation = std::exchange(touch.location, location);
    if (acceptsInput()) deliver(finger->second, &TouchCallbacks::onMoved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    // Out of the map before the callbacks run, so `claimantsOf` no longer knows the finger then.
    auto finger = fingers_.extract(id);
    if (!finger) return;
    Touch& touch = finger.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    deliver(std::move(finger.mapped()), acceptsInput() ? &TouchCallbacks::onEnded : &TouchCallbacks::onCancelled);
}

void EventDispatcher::touchCancelled(int id) {
    if (auto finger = fingers_.extract(id)) deliver(std::move(finger.mapped()), &TouchCallbacks::onCancelled);
}

void EventDispatcher::cancelAllTouches() {
    while (!fingers_.empty()) touchCancelled(fingers_.begin()->first);
}

std::vector<Node*> EventDispatcher::claimantsOf(int id) const {
    std::vector<Node*> nodes;
    if (const auto finger = fingers_.find(id); finger != fingers_.end()) {
        for (const Claim& claim : finger->second.claims) {
            if (claim.node) nodes.push_back(claim.node);
        }
    }
    return nodes;
}

// Takes the finger by value, since a callback may cancel it and erase its entry during the loop.
void EventDispatcher::deliver(Finger finger, Phase phase) {
    for (const Claim& claim : finger.claims) {
        const RefPtr<Node> node = claim.node.get();
        const RefPtr<TouchListener> listener = claim.listener.get();
        if (!node || !listener) continue;
        if (node->isRunning()) {
            (listener.get()->*phase)(finger.touch);
        } else if (phase != &TouchCallbacks::onMoved) {
            listener->onCancelled(finger.touch);  // A node that has left the scene must not stay pressed.
        }
    }
}

void EventDispatcher::key(Key key, KeyPhase phase) {
    // The release of a key that ended the typing belongs to the typing too.
    if (phase == KeyPhase::Released && std::exchange(keyEndedTyping_, false)) return;
    if (textInput_) {
        if (phase == KeyPhase::Pressed) textInput_->pressKey(key);
        // `pressKey` may have given up the focus. The release that follows is then dropped above
        // and does not reach the key listeners.
        keyEndedTyping_ = !textInput_;
        return;
    }
    for (const auto& node : listeningNodesTopmostFirst()) {
        // An earlier listener may have taken this node out of the scene.
        if (node->isRunning()) node->getKeyListener()(key, phase);
    }
}

void EventDispatcher::typeText(std::string_view text) {
    if (textInput_) textInput_->insertText(text);
}

void EventDispatcher::composeText(std::string_view text) {
    if (textInput_) textInput_->setComposition(text);
}

void EventDispatcher::focusTextInput(TextInput* input, Rect worldBox) {
    // The new holder is in place before the old one is told, so a `releaseTextInput` from
    // `onFocusLost` does nothing and the input method stays up.
    TextInput* former = std::exchange(textInput_, input);
    if (former && former != input) former->onFocusLost();
    Host::current().startTextInput(worldBox);
}

void EventDispatcher::releaseTextInput(TextInput* input) {
    if (!input || textInput_ != input) return;
    textInput_ = nullptr;
    Host::current().stopTextInput();
}

}  // namespace engine
