#pragma once

#include "framework/base/Triad.h"
#include "scenes/items/AtelierTool.h"

namespace Scenes {

struct CompletePopupModel : Model {
    /// 0 at the last level.
    std::int64_t getNextExp() const;

    Atelier::EquipRecord before;
    Atelier::EquipRecord after;
};

class CompletePopupView : public View<CompletePopupModel> {
public:
    void initView() override;

    Callback<> closedCallback;

private:
    void showPiece();
    void showFigures();
};

/// What a strengthening has brought. Set `closeCallback`, call `load` and add the node to one at the middle of the
/// window. "OK" closes it and then runs `closeCallback`.
class CompletePopupNode : public NodeTriad<CompletePopupNode, CompletePopupModel, CompletePopupView> {
public:
    void createModule();
    void load(const Atelier::EquipRecord& before, const Atelier::EquipRecord& after);

private:
    void pressedClose();
};

}  // namespace Scenes
