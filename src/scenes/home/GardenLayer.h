#pragma once

#include <optional>

#include "data/master/MCutIn.h"
#include "framework/base/Triad.h"
#include "scenes/home/GardenParts.h"

namespace Scenes {

/// Which garden is shown, and at what time of day.
struct GardenModel : Model {
    /// Empty when no banner is running.
    static std::string getBannerPath();

    int bgEnvID = 0;
    DataBase::TimeType timeType = DataBase::TimeType::Noon;
};

/// Draws the sky, the clouds, the scenery and the banner.
class GardenView : public View<GardenModel> {
public:
    void setupGarden();
    void setupBackground();

private:
    static void cloudSetup(Node* cloud);
    void setupBannerNode();

    std::optional<LoadedSheet> cloudSheet_;
    std::optional<LoadedSheet> skySheet_;
};

/// The picture behind the home. Its scene file also holds the places of the cats, the fields and the food.
class GardenLayer : public LayerTriad<GardenLayer, GardenModel, GardenView> {
public:
    void createGarden(int gardenId, DataBase::TimeType timeType);
    void updateGarden(DataBase::TimeType timeType);
};

}  // namespace Scenes
