#pragma once

#include "framework/base/Triad.h"
#include "framework/widgets/EditField.h"

namespace Scenes {

struct TakeOverModel : Model {
    std::string takeOverId;
};

class TakeOverView : public View<TakeOverModel> {
public:
    void initView() override;

    Callback<> registerCallback;

private:
    void showTextArea() { idField_.open(getModel()->takeOverId); }
    void showId();

    EditField idField_;
};

/// The content of the popup in which the player types the take-over id of another device.
class TakeOverNode : public NodeTriad<TakeOverNode, TakeOverModel, TakeOverView> {
public:
    void createModule();
    const std::string& getTakeOverId() const { return getModel()->takeOverId; }

    Callback<> registerIdCallback;
};

}  // namespace Scenes
