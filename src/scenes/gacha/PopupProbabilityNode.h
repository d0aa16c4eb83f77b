#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

/// The chances of a gacha's three highest rarities, worked out from its box.
struct PopupProbabilityModel : Model {
    /// A weight's share in percent, to the nearest tenth with halves going up, worked in single precision as the
    /// odds have always been shown (251 in 2,000 reads 12.50); 0 of a total of nothing.
    static float percentOf(float weight, float total);

    void setGachaInfo(Id gachaId);

    std::string title;
    /// The clothes of rarity 5, by rising id.
    std::vector<Id> equipIdList;
    float rate5 = 0;
    float rate4 = 0;
    float rate3 = 0;
};

struct PopupProbabilityView : View<PopupProbabilityModel> {
    void initView() override;

    Callback<> closedCallback;
};

/// The odds of one gacha. `closeCallback` runs once it has closed.
class PopupProbabilityNode : public NodeTriad<PopupProbabilityNode, PopupProbabilityModel, PopupProbabilityView> {
public:
    void createModule();
    void load(const std::string& title, Id gachaId);
};

}  // namespace Scenes
