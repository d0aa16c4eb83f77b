/*
 * Holds the one shared presenter, a plain Presenter until install puts another in its place.
 */
#include "net/Presenter.h"

#include "engine/base/Singleton.h"

namespace Network {
namespace {

struct InstalledPresenter : engine::Singleton<InstalledPresenter> {
    std::unique_ptr<Presenter> presenter = std::make_unique<Presenter>();
};

}  // namespace

Presenter& Presenter::current() { return *InstalledPresenter::getInstance()->presenter; }

void Presenter::install(std::unique_ptr<Presenter> presenter) {
    // The previous presenter is destroyed here, and references obtained from current() die with
    // it.
    InstalledPresenter::getInstance()->presenter = std::move(presenter);
}

}  // namespace Network
