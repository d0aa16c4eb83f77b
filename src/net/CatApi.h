#pragma once

#include "data/player/TCharacter.h"
#include "net/Backyard.h"
#include "net/BaseApi.h"

#include <utility>
#include <vector>

namespace Network {

enum class CatApiType {
    None = 0,
    GardenFood = 1,
    MessageRead = 2,
    Stroke = 3,
    StrokeAdd = 4,
    StrokeVideo = 5,
    GardenCharacter = 6,
};

/// The calls about the garden's cats, and the list of who visits when.
class CatApi : public MultiApi<CatApi, CatApiType> {
public:
    using CatMessage = Network::CatMessage;
    using Visits = std::vector<DataBase::TCharacter>;
    /// Each visiting cat with its visits, earliest first.
    using CharDispDataList = std::vector<std::pair<Id, Visits>>;

    void gardenFood() { send(ApiType::GardenFood, "garden/food", {{"food_id", foodId_}}); }
    void tutorialGardenFood() { loadCanned(ApiType::GardenFood, "Tutorial/GardenFood.data"); }
    void messageRead() { send(ApiType::MessageRead, "message/read"); }

    // These are about the cat of `setCharId`.
    void sendStroke();
    void sendTuroialStrokeApi(bool first);
    void sendStrokeAdd() { send(ApiType::StrokeAdd, "stroke/add", {{"char_id", charId_}}); }
    void sendStrokeVideo();
    void sendGardenCharacter();

    Id getCharId() const { return charId_; }
    void setCharId(Id id) { charId_ = id; }
    Id getFoodId() const { return foodId_; }
    void setFoodId(Id id) { foodId_ = id; }
    /// The visits of the last home answer.
    const ValueVector& getAppear() const { return appear_; }
    void setAppear(ValueVector visits) { appear_ = std::move(visits); }
    /// True right after food was put out.
    bool getUseFood() const { return useFood_; }
    void setUseFood(bool flag) { useFood_ = flag; }

    const CharDispDataList& getCharDispDataList() const { return charDispDataList_; }
    /// The current or next visit of each cat by the server's clock, earliest first.
    Visits getTCharacterList() const;
    /// One cat's current or next visit by the device's clock; a default row when there is none.
    DataBase::TCharacter getTCharacter(Id charId) const;
    void updateIsAppearCharDispDataList(const DataBase::TCharacter& visit);

    /// Rebuilds the list of visits and, when they are due, the backyard's messages.
    void makeCatMessage(bool fromHome);
    static bool isCatMessage() { return Backyard::getInstance()->isGetCatMessageNormal; }
    static CatMessage getAdMessage() { return Backyard::getInstance()->catMessageAd; }
    /// Does nothing: the rows stay until the next rebuild replaces them.
    static void clearCatMessage() {}

private:
    void setup(const ValueMap& answer) override;
    void applyFood(const ValueMap& answer);
    void updateCharDispDataList(const ValueVector& visits);

    Id charId_ = 0;
    Id foodId_ = 0;
    CharDispDataList charDispDataList_;
    ValueVector appear_;
    bool useFood_ = false;
};

}  // namespace Network
