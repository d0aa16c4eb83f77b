#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

/// What the cut-in tester will show.
struct DebugCutinModel : Model {
    enum Type { kNothing, kVisitCutin, kSmallFigure, kLargeFigure, kOrderCutin };
    static constexpr int kNoEmotion = -1;

    int typeId = kNothing;
    int catId = 3;
    int emotionId = kNoEmotion;
    int extensionId = 0;  ///< the expression
    int msgId = 0;
    std::string message = "かれーはのみもの";
    std::string name = "なめこ";
};

class DebugCutinView : public View<DebugCutinModel> {
public:
    void initView() override;

    Callback<> closeCallback;

private:
    void initBtn();
    /// Binds the buttons `prefix`N from `first` on. The one that is pressed stays disabled, as the mark of the choice.
    void bindChoice(const char* prefix, int first, const Callback<void(int number)>& choose);
    void playDebug();
    bool addCutin(Node& area) const;
    void addFigure(Node& area) const;
    void showAreaClean();
};

/// Shows any cat's cut-ins and standing figure, over the developer menu.
class DebugCutinLayer : public LayerTriad<DebugCutinLayer, DebugCutinModel, DebugCutinView> {
public:
    void createModule();
};

}  // namespace Scenes
