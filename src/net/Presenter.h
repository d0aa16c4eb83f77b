#pragma once

#include "data/master/MFood.h"
#include "net/Types.h"

#include <memory>
#include <string>

namespace Network {

/// What the server layer needs of the screens. This base shows nothing; the application installs the real one.
class Presenter {
public:
    virtual ~Presenter() = default;

    static Presenter& current();
    static void install(std::unique_ptr<Presenter> presenter);

    virtual void dispLoading(bool /*show*/, bool /*animationVisible*/) {}
    /// The error popup that picks its text by the status.
    virtual void showErrorPopup(ResultId) {}
    /// The error popup with its default title and this text.
    virtual void showErrorText(const std::string&) {}
    /// The error popup with its default texts whose button leads to the home, not to the title.
    virtual void showErrorToHome() {}
    virtual void showUpdatePopup() {}
    virtual void showMaintenancePopup() {}

    /// True on the splash and title screens (scene ids 0 and 1), which fetch new resources by themselves.
    virtual bool isOnTitle() const { return true; }

    /// The food that lies in the garden; a default row stands for none.
    virtual DataBase::MFood getGardenFood() const { return {}; }
    virtual void setGardenFood(const DataBase::MFood&) {}
};

}  // namespace Network
