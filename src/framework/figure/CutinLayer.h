#pragma once

#include "data/master/MCutIn.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// Chooses a cut-in's row.
class CutinModel : public Model {
public:
    void setCutinInfo(Id cutinId);
    /// A random row; visits and events go by the time of day.
    void setCutinInfo(Id charId, DataBase::CutInType type);

    const DataBase::MCutIn& getRow() const { return row_; }
    std::string getName() const;

    static DataBase::TimeType currentTimeType();

private:
    DataBase::MCutIn row_;
};

/// Opens a cut-in, holds it for the player and closes it.
class CutinView : public View<CutinModel> {
public:
    void initView() override;
    /// Does nothing while the cut-in opens or closes.
    void playCutinEndAnimation();

    Callback<> skipCallback;
    Callback<> nextCallback;
    Callback<> endCallback;

private:
    bool isType(DataBase::CutInType type) const { return getModel()->getRow().cutin_type == type; }
    void addCat(std::string_view container);
    void addFigure();
    void endCutinStartAnimation();

    bool btnLock_ = true;
};

/// A short scene that one cat plays over the running screen. Callers name it "CutinLayer".
class CutinLayer : public LayerTriad<CutinLayer, CutinModel, CutinView> {
public:
    /// Nothing shows until `setup`.
    void createModule() {}

    void setup(Id cutinId);
    void setup(Id charId, DataBase::CutInType type);
    void endCutin();

    /// Runs just before the layer removes itself.
    Callback<> onCutinEnd;

private:
    void setup();
};

}  // namespace Scenes
