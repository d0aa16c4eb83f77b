#pragma once

#include "framework/widgets/CircleNode.h"
#include "scenes/cat/CatPages.h"

namespace Scenes {

/// Every cat, in the order of the ring.
class CatListTopModel : public Model {
public:
    /// Turns the master's order so that the chosen cat comes first.
    void initModel();

    const std::vector<DataBase::CharData>& getCharDataList() const { return cats_; }
    /// An empty pair outside the list.
    DataBase::CharData getCharData(int index) const;
    /// The size of the list for a cat that is not in it.
    int getCharDataIndex(Id charId) const;
    static bool isNewStory(Id charId);
    void updateFavoriteChara(Id charId);

    Callback<void(Id)> favoriteStoredCallback;

private:
    std::vector<DataBase::CharData> cats_;
};

/// The ring of figures, and the name, cat form and buttons of the one in front.
class CatListTopView : public SceneView<CatListTopModel> {
public:
    void initView() override;
    void setCharaInfo();
    void updateFavorite();
    void playFavoriteIcon();
    void autoRotate(int index);

    Callback<> homeCallback;
    Callback<void(int frontIndex, Id tappedId)> figureCallback;
    Callback<void(Id)> favoriteCallback;
    Callback<void(DetailType, int index)> detailCallback;

private:
    void setupViewInfo() override;
    void initBtn() override;
    void onFavoriteTapped(Widget& button);
    void createRing();
    StandCharaNode* createFigure(Id charId);
    void showCatForm(Id charId, bool locked);
    void bringForward(Id charId);
    /// An empty pair until the ring stands.
    DataBase::CharData frontCat() const;

    WeakRef<CircleNode> ring_;
    WeakRef<StandCharaNode> frontFigure_;
    bool isFavoriteAnimating_ = false;
};

/// The gallery: all the cats on a carousel, from which the player opens one or makes it the favourite.
class CatListTopScene : public SceneTriad<CatListTopScene, CatListTopModel, CatListTopView> {
public:
    void createModule();
    void sendApi() override { initModule(); }

private:
    static void openDetail(DetailType tab, Id charId);
};

}  // namespace Scenes
