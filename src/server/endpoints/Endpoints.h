#pragma once

#include "server/AccountStore.h"
#include "server/Json.h"
#include "server/Player.h"
#include "util/Settings.h"

namespace server {

/// One request, with all that its endpoint works on.
struct Call {
    const Form& form;
    /// For an endpoint that needs no token, an empty account that it fills or leaves empty.
    Player& player;
    AccountStore& store;
    const Util::Settings& settings;

    /// Whether "h" is the digest of `before`, "t" and `after`.
    bool isSigned(const std::string& before, const std::string& after) const;
};

/// A path of the API. What `answer` changes in the account is saved unless it throws.
struct Endpoint {
    std::string_view path;
    Json (*answer)(const Call&);
    bool needsToken = true;
};

std::vector<Endpoint> accountEndpoints();
std::vector<Endpoint> gardenEndpoints();
std::vector<Endpoint> errandEndpoints();
std::vector<Endpoint> missionEndpoints();
std::vector<Endpoint> shopEndpoints();
std::vector<Endpoint> atelierEndpoints();

/// Gives an account a new password and take-over id.
void issueKeys(Player& player, AccountStore& store);
/// Refuses the request unless `proves` holds for the key of the account's present device.
void requireKey(const Account& account, const std::function<bool(const DeviceKey&)>& proves);

/// The player's tables as the game takes them: each list is complete, since it replaces the game's own.
enum class List { Items, Foods, Presents, Equips, Characters, Grows, Appears };

/// Adds the lists to an answer, each under its usual key.
Json withLists(Json answer, const Player& player, std::initializer_list<List> lists);
Json describeCat(const Player& player, const Cat& cat);
Json describeMission(const Player& player, const Mission& mission);

}  // namespace server
