#pragma once

#include "data/player/TCostume.h"
#include "scenes/cat/CatPages.h"

namespace Scenes {

/// The cat's costumes, and the one that it is trying on.
class CatDetailHitoHukuModel : public Model {
public:
    void initModel() { getData(); }
    /// Reads the tables, and chooses the costume that the cat wears.
    void getData();
    void sendCharCostume();

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    const DataBase::CharData& getCharData() const { return cat_; }
    const std::vector<DataBase::CostumeData>& getCostumeDataList() const { return costumes_; }
    /// Null for a cat that owns none.
    const DataBase::CostumeData* getCurrentCostumeData() const {
        return index_ < std::ssize(costumes_) ? &costumes_[index_] : nullptr;
    }

    Callback<> updateCallback;

private:
    int index_ = 0;
    DataBase::CharData cat_;
    std::vector<DataBase::CostumeData> costumes_;
};

/// The figure beside a list of costumes.
class CatDetailHitoHukuView : public View<CatDetailHitoHukuModel> {
public:
    void initView() override;
    void updateList();
    void updateCostume();
    void resetCostume();

    Callback<> clothesTabCallback, defaultCallback, commitCallback;
    Callback<void(int index)> selectCallback;

private:
    Node* createCell(const DataBase::MCostume& costume, int index);
};

/// The costume tab, which dresses a cat's human form.
class CatDetailHitoHukuNode : public NodeTriad<CatDetailHitoHukuNode, CatDetailHitoHukuModel, CatDetailHitoHukuView> {
public:
    void createModule();
};

}  // namespace Scenes
