/*
 * Keeps a pointer to the current host, with a do-nothing one as fallback.
 */
#include "engine/scene/Application.h"

namespace engine {
namespace {

Host* currentHost = nullptr;

}  // namespace

Host& Host::current() {
    static Host none;
    return currentHost ? *currentHost : none;
}

void Host::setCurrent(Host* host) { currentHost = host; }

}  // namespace engine
