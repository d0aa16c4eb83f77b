#include "engine/base/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::rememberSingleton(void (*destroy)()) {
    std::erase(destroyers(), destroy);
    destroyers().push_back(destroy);
}

void destroySingletons() {
    endFrameHolds();
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
        endFrameHolds();
    }
}

}  // namespace engine
