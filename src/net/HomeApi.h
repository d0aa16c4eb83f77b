#pragma once

#include "data/master/MCutIn.h"
#include "net/BaseApi.h"

namespace engine {
class Node;
}

namespace Network {

/// Fetches the state of the garden on every entry into the home, and keeps what the home reads later.
class HomeApi : public Api<HomeApi> {
public:
    HomeApi() { keepFieldsThatAnswersLack(); }

    void sendApi() { send("home/index"); }
    void sendTutorialApi();

    /// Filled at login; the home empties each after its popup.
    const ValueMap& getLoginBonus() const { return loginBonus_; }
    void setLoginBonus(ValueMap bonus) { loginBonus_ = std::move(bonus); }
    const ValueMap& getEventLoginBonus() const { return eventLoginBonus_; }
    void setEventLoginBonus(ValueMap bonus) { eventLoginBonus_ = std::move(bonus); }

    DataBase::TimeType getTimeType() const { return timeType_; }
    void setTimeType(DataBase::TimeType type) { timeType_ = type; }
    int getGardenId() const { return gardenId_; }
    void setGardenId(int id) { gardenId_ = id; }
    double getNewsAt() const { return newsAt_; }
    void setNewsAt(double time) { newsAt_ = time; }

    /// Where a developer's build may write on the home; this build shows nothing.
    static void dispDeubgInfo(engine::Node*, const std::string&) {}

private:
    void setup(const ValueMap& answer) override;

    ValueMap loginBonus_;
    ValueMap eventLoginBonus_;
    DataBase::TimeType timeType_{};
    int gardenId_ = -1;
    double newsAt_ = -1;
};

}  // namespace Network
