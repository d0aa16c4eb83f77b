#pragma once

#include "engine/base/Singleton.h"
#include "net/Types.h"

#include <string>
#include <vector>

namespace Network {

/// One row of the backyard's message list.
struct CatMessage {
    Id charId = 0;
    std::string message;
    /// When the visit began, and the same for display.
    std::int64_t startAt = 0;
    std::string dispTime;
    /// An arrival notice, as against something that the cat said.
    bool isAppear = false;
};

/// What the cats left while the player was away. It lasts the whole run, unlike `CatApi`, which ends with the home.
class Backyard : public engine::Singleton<Backyard> {
public:
    /// Rebuilds the rows from the visits, unless some are unread. Only the first home answer of a run does so.
    void makeCatMessage(const ValueVector& visits, bool fromHome);

    /// At most one row for each cat in either list.
    std::vector<CatMessage> catMessageAppear;
    std::vector<CatMessage> catMessageNormal;
    /// The advertisement row; an empty message stands for none.
    CatMessage catMessageAd;
    /// Rows are waiting to be read.
    bool isGetCatMessageNormal = false;
    /// The order that the last stroke or appearance brought; 0 for none.
    Id orderMissionId = 0;

private:
    void addCatMessageByMessageId(ValueVector visits);
    void addCatMessage(Id charId, const std::string& dispTime, std::int64_t startAt);
    void addSpokenMessage(Id messageId, const std::string& dispTime, std::int64_t startAt);
    void chooseAdvertisement();

    std::vector<Id> catMessageAdList_;
    bool isHome_ = false;
};

}  // namespace Network
