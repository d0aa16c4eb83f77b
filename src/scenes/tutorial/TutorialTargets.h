#pragma once

// What the tutorial asks of the screens beyond their named widgets. A screen's owner node derives from these.

namespace Scenes {

/// The home scene.
struct TutorialGarden {
    virtual ~TutorialGarden() = default;
    /// Enables the first grow field, if there is one, and shows its cursor.
    virtual void pointAtFirstField() = 0;
};

/// The popup in which a cat is stroked.
struct TutorialCatPopup {
    virtual ~TutorialCatPopup() = default;
    virtual void disableStroking() = 0;
};

}  // namespace Scenes
