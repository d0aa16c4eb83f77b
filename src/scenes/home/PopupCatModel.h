#pragma once

#include "data/master/MStory.h"
#include "data/player/TCharacter.h"
#include "data/player/TMission.h"
#include "framework/base/Triad.h"
#include "scenes/home/Stroking.h"

namespace Network {
class CatApi;
}

namespace Scenes {

/// The cat that is being stroked, its order, and the requests that spend and restore its hearts.
class PopupCatModel : public Model {
public:
    /// Reads the cat and its order from the tables.
    void setCharId(Id charId);
    void reload() { setCharId(getCharId()); }
    Id getCharId() const { return cat_.first.char_id; }
    const DataBase::CharData& getCharData() const { return cat_; }
    const DataBase::MissionData& getMissionData() const { return order_; }

    /// Reloads, and answers whether the cat has brought an order that is still to be announced.
    bool isOrder();
    bool hasOpenOrder() const;
    static bool isHaveNum(Id presentId, std::int64_t count);
    int countMainStories() const;
    std::vector<DataBase::MStory> getMStoryListShortStory() const;

    int getNeededPurr() const;
    float getPurrPercent() const { return purrPercent(cat_.second.friendly, getNeededPurr()); }
    static HeartStock getHeartStock();
    static int getHeartPrice();
    /// Not positive once the stock of hearts is full.
    std::int64_t getSecondsUntilFull() const;

    void sendStroke();
    void sendStrokeReset();
    void sendStrokeVideo();

    Callback<> strokeDoneCallback, coinDoneCallback, videoDoneCallback;

private:
    Network::CatApi* prepare(const Callback<>& done);

    DataBase::CharData cat_;
    DataBase::MissionData order_;
    bool isFirstTutorialStroke_ = true;
};

}  // namespace Scenes
