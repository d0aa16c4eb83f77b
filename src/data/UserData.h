#pragma once

#include "define/Types.h"
#include "engine/base/Singleton.h"

#include <limits>
#include <string>
#include <utility>

namespace CommonData {

/// Who is playing: name and account, the purse, the favourite cat and the place in the tutorial.
class UserData : public engine::Singleton<UserData> {
public:
    static constexpr int kTutorialStart = 0;
    static constexpr int kTutorialFinished = -1;

    UserData() { updateUserData(); }

    /// Reads the coins from the item table again, and the favourite cat from the stored settings.
    void updateUserData();

    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    const std::string& getUserId() const { return userId_; }
    void setUserId(std::string id) { userId_ = std::move(id); }
    const std::string& getPassword() const { return password_; }
    void setPassword(std::string password) { password_ = std::move(password); }
    /// Year and month in six digits.
    const std::string& getBirthday() const { return birthday_; }
    void setBirthday(std::string birthday) { birthday_ = std::move(birthday); }

    int getTollCoin() const { return tollCoin_; }
    void setTollCoin(int count) { tollCoin_ = count; }
    int getFreeCoin() const { return freeCoin_; }
    void setFreeCoin(int count) { freeCoin_ = count; }
    int getGachaTicket() const;
    /// The counts as the screens show them: capped, with commas and with their unit.
    std::string getDispTollCoin() const;
    std::string getDispFreeCoin() const;
    std::string getDispGachaTicket() const;

    Id getFavoriteCharId() const { return favoriteCharId_; }
    /// Stores the choice at once. An id below 1 means the first cat.
    void setFavoriteCharId(Id charId);

    int getTutorialCheckPoint() const { return checkPoint_; }
    void setTutorialCheckPoint(int checkPoint) { checkPoint_ = checkPoint; }
    void startTutorial() { checkPoint_ = kTutorialStart; }
    /// Moves on to the next checkpoint.
    void recommendPoint();
    /// Also true until the server has told where the player stands.
    bool isTutorial() const { return checkPoint_ != kTutorialFinished; }
    /// Whether the server, the title or the tutorial has told where the player stands.
    bool knowsTutorialCheckPoint() const { return checkPoint_ != kCheckPointUnknown; }

private:
    static constexpr int kCheckPointUnknown = std::numeric_limits<int>::max();

    std::string userName_;
    std::string userId_;
    std::string password_;
    std::string birthday_;
    int tollCoin_ = -1;
    int freeCoin_ = -1;
    int checkPoint_ = kCheckPointUnknown;
    Id favoriteCharId_ = -1;
};

}  // namespace CommonData
