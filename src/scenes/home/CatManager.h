#pragma once

#include <vector>

#include "data/master/MCutIn.h"
#include "data/master/MFood.h"
#include "data/player/TCharacter.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace Scenes {

class SSCatNode;

/// Brings the visiting cats into the garden's slots, with the cut-ins that announce them, and shows the food that is
/// out. It is a node of the newest home, so that it can run timers.
class CatManager : public engine::Node, public engine::Singleton<CatManager> {
public:
    using Visit = DataBase::TCharacter;

    /// Forgets the cats, the cut-in and the request of the home before.
    void initCatInfo();
    /// Moves into that home.
    void setScene(Node* scene);
    Node* getScene() const { return scene_; }
    bool getIsCutin() const { return isCutin_; }
    bool getIsApi() const { return isApi_; }

    const std::vector<Id>& getCatInfoList() const { return shownCats_; }
    bool isCatInScreen(Id charId) const;

    /// Places every cat that is due and awaits the others, once no popup is open.
    void updateCat();
    void removeAllCat();
    void showBalloon(Id charId, const std::string& text);

    /// Announces the order that a cat has just brought, if there is one.
    void showOrderCutin(Id charId);
    void showInitNaviOrder();

    /// Neither touches the screen. The id is -1 before any food was out, and 0 once it has run out.
    const DataBase::MFood& getMFood() const { return food_; }
    void setMFood(const DataBase::MFood& food) { food_ = food; }
    void setFood(const DataBase::MFood& food);
    void showStayFood();

    engine::Callback<void(Id charId)> tapCallback;

private:
    void updateCat(const Visit& visit);
    void waitUpdateCat();
    SSCatNode* findCat(Id charId) const;
    /// Drawn at random; null when all are taken. A slot is never reserved, so draw it at the moment of use.
    Node* getEmptyCatNode() const;
    void createCat(const Visit& visit);
    void reportAppearance(const Visit& visit);
    void addCat(const Visit& visit);
    void placeCat(Node* slot, const Visit& visit);
    /// Looks for the next visit a moment after the stay has ended, on the leaving cat.
    void letLeave(Node* cat, Id charId);

    void showCutin(Id charId, DataBase::CutInType type, engine::Callback<> ended);
    void showFirstVisitCutin(DataBase::TCharacter cat);
    bool showNormalCutin(Id charId);

    void playFoodUseEffect(Node* dish);
    void startMeal();
    void updateFoodBar();

    std::vector<Id> shownCats_;
    engine::WeakRef<Node> scene_;
    DataBase::MFood food_;
    bool isCutin_ = false;
    bool isApi_ = false;
};

}  // namespace Scenes
