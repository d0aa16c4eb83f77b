#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Far from zero, so that a RefPtr made inside a destructor cannot delete the object a second time.
constexpr int kDying = -(1 << 30);

std::vector<RefPtr<const Ref>>& frameHolds() {
    static auto& holds = *new std::vector<RefPtr<const Ref>>;  // Never freed: exit must not run game destructors.
    return holds;
}

}  // namespace

Ref::~Ref() = default;

void Ref::release() const {
    if (--count_ != 0) return;
    count_ = kDying;
    life_.reset();
    delete this;
}

std::weak_ptr<void> Ref::lifeToken() const {
    if (!life_ && count_ >= 0) life_ = std::make_shared<char>();
    return life_;
}

void holdForFrame(const Ref* object) {
    if (object && object->count_ >= 0) frameHolds().emplace_back(object);
}

void endFrameHolds() {
    // A destructor may hold further objects.
    while (!frameHolds().empty()) std::exchange(frameHolds(), {});
}

}  // namespace engine
