#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct DrumrollModel : Model {
    std::vector<std::string> rows;
};

/// Five rows of a list that snaps to its middle, and "OK".
class DrumrollView : public View<DrumrollModel> {
public:
    void initView() override;
    void setParam();
    void initIndex(int index);
    void showDrumroll();
    void closeDrumroll();

    Callback<void(int, const std::string&)> selectCallback;
    Callback<> closeCallback;

private:
    void decide();
    void fade(RefPtr<Action> change, RefPtr<Action> then);
    Size rowSize() const;

    bool busy_ = false;
};

/// Picks one of a list of texts, over the whole screen. A tap beside it runs `closeCallback`, or without one closes it.
class DrumrollNode : public NodeTriad<DrumrollNode, DrumrollModel, DrumrollView> {
public:
    void createModule();

    void setParam(std::vector<std::string> rows);
    /// Scrolls that row to the bottom of the five, as far as the list goes.
    void setInitIndex(int index) { getView()->initIndex(index); }
    /// Either fade is ignored while one runs. Closing ends with the node's removal.
    void showDrumroll() { getView()->showDrumroll(); }
    void closeDrumroll() { getView()->closeDrumroll(); }

    /// "OK" reports the middle row and leaves the picker open.
    Callback<void(int index, const std::string& text)> selectCallback;
};

}  // namespace Scenes
