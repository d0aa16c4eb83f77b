#pragma once

#include "data/master/MFood.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// Every food, with one cat's liking for it.
class CatFoodListModel : public Model {
public:
    using FavoriteData = std::pair<DataBase::MFood, DataBase::MFoodCharacterFavorite>;

    void getData(Id charId) { favorites_ = DataBase::MFoodDao::getInstance()->getFavoriteDataList(charId); }
    const std::vector<FavoriteData>& getFavoriteDataList() const { return favorites_; }

private:
    std::vector<FavoriteData> favorites_;
};

/// The foods, two to a row, each with a paw mark for every rank of liking.
class CatFoodListView : public View<CatFoodListModel> {
public:
    void initView() override;
    void showFavoriteFoodList();
};

/// The popup with the chart of what a cat likes to eat.
class CatFoodListNode : public NodeTriad<CatFoodListNode, CatFoodListModel, CatFoodListView> {
public:
    void showFavoriteFoodList(Id charId);
};

}  // namespace Scenes
