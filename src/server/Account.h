#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/Types.h"

// Fields in snake case travel to the game under these very names.

namespace server {

/// A cat that has come to the player's garden.
struct Cat {
    Id char_id = 0;
    Count level = 1;
    Count friendly = 0;
    Id costume_id = 0;
    Id equip_weapon = 0;
    Id equip_head = 0;
    Id equip_body = 0;
    /// When the hearts are full again.
    UnixTime stroke_at = 0;

    bool wears(Id serial) const { return serial == equip_weapon || serial == equip_head || serial == equip_body; }
    std::vector<Id> worn() const {
        std::vector<Id> serials{equip_head, equip_body, equip_weapon};
        std::erase(serials, 0);
        return serials;
    }
};

/// One piece of clothing.
struct Equip {
    Id serial_id = 0;
    Id equip_id = 0;
    Count level = 1;
    Count exp = 0;
    Count atk = 0;
    int favorite = 0;
};

/// A stay of one cat in the garden, past or planned.
struct Visit {
    Id char_id = 0;
    UnixTime start_at = 0;
    UnixTime end_at = 0;
    Id message_id = 0;
    int is_appear = 0;
};

/// The food that was last put out.
struct Meal {
    Id food_id = 0;
    UnixTime start_at = 0;
    UnixTime end_at = 0;
};

/// Cats that are away on an errand.
struct Team {
    Id team_id = 0;
    Id quest_id = 0;
    std::vector<Id> characters;
    int motivation = 0;
    UnixTime end_at = 0;
};

enum class MissionStatus { InProgress = 1, Achieved = 2, Completed = 3 };

/// How far the player has come with a mission or an order.
struct Mission {
    Id mission_id = 0;
    MissionStatus status = MissionStatus::InProgress;
    Count progress = 0;
    int is_new = 1;
    UnixTime completed_at = 0;
};

/// An entry of the present box.
struct Mail {
    Id serial_id = 0;
    ObjectType object_type = ObjectType::Item;
    Id object_id = 0;
    Count object_num = 0;
    std::string title;
    UnixTime reward_at = 0;
    /// 0 while it waits.
    UnixTime received_at = 0;
};

/// What one device proves itself with. The password is kept as it is, since logins are signed with it.
struct DeviceKey {
    std::string password;
    std::string tokenDigest;
};

constexpr int kTutorialDone = -1;

/// Everything that the server knows about one player.
struct Account {
    Id id = 0;
    std::string name;
    std::string birthday;
    std::string transferId;
    /// Replaces `transferId` at the first login after a take-over.
    std::string nextTransferId;
    DeviceKey key;
    /// The keys of devices that the account has left, so that they can be told.
    std::vector<DeviceKey> formerKeys;

    int tutorial = 0;
    bool tutorialGranted = false;
    std::set<Id> helps;
    Id favoriteCat = 0;

    /// Calendar days, as `Date::day`.
    int lastLoginDay = 0;
    int missionDay = 0;
    int freeGachaDay = 0;
    /// Stamps collected, by login bonus.
    std::map<Id, Count> loginStamps;

    std::map<Id, Count> items;
    std::map<Id, Count> foods;
    std::map<Id, Count> presents;
    std::map<Id, Equip> equips;
    Id lastEquipSerial = 0;

    std::map<Id, Cat> cats;
    std::set<Id> costumes;
    /// Whether each story that the player has is still unread.
    std::map<Id, bool> stories;

    /// When each open field is ready.
    std::map<Id, UnixTime> fields;
    Meal meal;
    std::vector<Visit> visits;
    /// The signed time of the last rewarded video, so that its request cannot be replayed.
    UnixTime lastVideoAt = 0;

    std::set<Id> unlockedQuests;
    std::vector<Team> teams;
    std::map<Id, Mission> missions;

    std::vector<Mail> mails;
    Id lastMailSerial = 0;

    /// How many of the paid coins were bought, not given.
    Count boughtCoins = 0;
    /// Yen, by `Date::month`.
    std::map<int, Count> spending;
};

/// The JSON text in which an account is stored.
std::string toDocument(const Account& account);
Account fromDocument(const std::string& document);

}  // namespace server
