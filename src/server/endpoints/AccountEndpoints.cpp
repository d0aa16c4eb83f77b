#include <algorithm>
#include <utility>

#include "server/endpoints/Endpoints.h"
#include "util/Hash.h"

namespace server {
namespace {

constexpr int kSecretLength = 32;
constexpr int kTransferIdLength = 12;
constexpr std::size_t kLongestName = 8;
constexpr int kLastCheckpoint = 28;
constexpr Id kLastGuide = 7;

enum class BonusType { Normal = 1, Event = 2 };

/// Anything but well-formed characters of one or three bytes comes out as 0, which no name may hold.
std::u32string decodeName(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto byte = [&text](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
        std::size_t length = 1;
        while (length < text.size() && (byte(length) & 0xc0) == 0x80) ++length;
        if (length == 3 && byte(0) > 0xe0 && byte(0) <= 0xef) {
            characters += static_cast<char32_t>((byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f));
        } else {
            characters += length == 1 && byte(0) < 0x80 ? byte(0) : 0;
        }
        text.remove_prefix(length);
    }
    return characters;
}

bool isNameCharacter(char32_t character) {
    constexpr std::u32string_view kRanges[] = {U"09",   U"AZ",   U"az",   U"ぁゖ", U"ァヺ",
                                               U"ーー", U"０９", U"ＡＺ", U"ａｚ"};
    return std::ranges::any_of(kRanges, [=](auto range) { return range[0] <= character && character <= range[1]; });
}

std::string checkedName(const Call& call) {
    const std::string& name = call.form.text("name");
    const std::u32string characters = decodeName(name);
    require(!name.empty() && characters.size() <= kLongestName, "the name's length", Status::NameLength);
    require(std::ranges::all_of(characters, isNameCharacter), "the name's characters", Status::NameCharacters);

    std::string lowered = name;
    for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    for (const Row& row : call.player.masters["forbidden_name"]) {
        require(lowered.find(row.text("word")) == std::string::npos, "a forbidden name", Status::NameForbidden);
    }
    return name;
}

Json credentials(const Account& account) {
    return {{"user_id", std::to_string(account.id)},
            {"password", account.key.password},
            {"transfer_id", account.transferId}};
}

Json regist(const Call& call) {
    require(call.isSigned(call.settings.saltRegist1, call.settings.saltRegist2), "forged", Status::NotAuthorised);
    const std::string name = checkedName(call);
    const auto birthday = call.form.numberIn("birthday", 1900'01, 9999'12);
    require(birthday % 100 >= 1 && birthday % 100 <= 12, "no such month", Status::Malformed);

    Account& account = call.player.account = call.store.create();
    account.name = name;
    account.birthday = std::to_string(birthday);
    issueKeys(call.player, call.store);
    return credentials(account);
}

/// Stamps the running card of that type and mails the day's gift; "day" 0 when there is none.
Json stampCard(Player& player, BonusType type) {
    for (const Row* card : player.masters["login_bonus_master"].where({{"bonus_type", static_cast<int>(type)}})) {
        const Id id = (*card)["bonus_id"];
        const Rows gifts = player.masters["login_bonus_reward"].where({{"bonus_id", id}});
        Count& stamps = player.account.loginStamps[id];
        if (!card->runs(player.now) || gifts.empty()) continue;
        if (type == BonusType::Event && stamps >= std::ssize(gifts)) continue;

        const Count day = stamps++ % std::ssize(gifts) + 1;
        Json rewards = Json::array();
        for (const Row* gift : gifts) {
            rewards.push_back(gift->reward());
            rewards.back()["day"] = (*gift)["day"];
            if ((*gift)["day"] != day) continue;
            player.mail(gift->reward(), card->text("title") + " " + std::to_string(day) + "日目");
        }
        return {{"day", day},
                {"rewards", rewards},
                {"title", card->text("title")},
                {"description", card->text("description")},
                {"start_at", (*card)["start_at"]},
                {"end_at", (*card)["end_at"]}};
    }
    return {{"day", 0}};
}

Json loginBonus(Player& player) {
    Account& account = player.account;
    if (account.tutorial != kTutorialDone || account.lastLoginDay == player.today.day) {
        return {{"normal", {{"day", 0}}}, {"event", {{"day", 0}}}};
    }
    account.lastLoginDay = player.today.day;
    return {{"normal", stampCard(player, BonusType::Normal)}, {"event", stampCard(player, BonusType::Event)}};
}

/// What visitors have written and the player has not read yet.
Json messages(const Player& player) {
    Json rows = Json::array();
    for (const Visit& visit : player.account.visits) {
        const Row* message = player.masters["character_message"].find({{"message_id", visit.message_id}});
        if (!message || visit.end_at > player.now) continue;
        rows.push_back({{"message_id", visit.message_id},
                        {"created_at", visit.start_at},
                        {"char_id", visit.char_id},
                        {"name", player.masters["character_master"].get({{"char_id", visit.char_id}}).text("name")},
                        {"message", message->text("message")}});
    }
    return rows;
}

Json login(const Call& call) {
    Player& player = call.player;
    auto found = call.store.find(call.form.number("user_id"));
    require(found.has_value(), "no such account", Status::NotAuthorised);
    requireKey(*found, [&call](const DeviceKey& key) { return call.isSigned(call.settings.saltLogin, key.password); });

    Account& account = player.account = std::move(*found);
    const std::string token = player.dice.secret(kSecretLength);
    account.key.tokenDigest = Util::sha256(token);
    if (!account.nextTransferId.empty()) account.transferId = std::exchange(account.nextTransferId, {});
    player.refreshMissions();

    Json answer = {{"token", token},
                   {"user", {{"tutorial", account.tutorial}, {"favorite_char_id", account.favoriteCat}}},
                   {"login_bonus", loginBonus(player)},
                   {"messages", messages(player)}};
    answer["costume"] = answer["missions"] = answer["storys"] = Json::array();
    for (const Id id : account.costumes) answer["costume"].push_back({{"costume_id", id}});
    for (const auto& [id, mission] : account.missions) answer["missions"].push_back(describeMission(player, mission));
    for (const auto& [id, unread] : account.stories) {
        answer["storys"].push_back({{"story_id", id}, {"is_new", unread ? 1 : 0}});
    }
    return withLists(answer, player, {List::Items, List::Equips, List::Characters, List::Presents, List::Foods});
}

Json transfer(const Call& call) {
    const std::string& id = call.form.text("id");
    require(call.isSigned(call.settings.saltTransfer1, call.settings.saltTransfer2 + id), "forged",
            Status::NotAuthorised);
    auto found = call.store.findByTransferId(id);
    require(found.has_value(), "no such take-over id", Status::UnknownTransferId);

    Account& account = call.player.account = std::move(*found);
    account.formerKeys.push_back(account.key);
    issueKeys(call.player, call.store);

    Json answer = credentials(account);
    // Should this answer be lost, no device knows the password, and the typed id is the only way back in.
    account.nextTransferId = std::exchange(account.transferId, id);
    answer["name"] = account.name;
    answer["birthday"] = account.birthday;
    answer["helps"] = account.helps;
    answer["data"] = {{"name", account.name}};
    return answer;
}

/// Reaching an endpoint at all says that there is no maintenance.
Json checkMaintenance(const Call&) { return {}; }

void issueTransferId(Player& player, AccountStore& store) {
    do {
        player.account.transferId = player.dice.secret(kTransferIdLength);
    } while (store.findByTransferId(player.account.transferId));
}

/// The former id stops working, which is the remedy for one that has leaked.
Json transferId(const Call& call) {
    issueTransferId(call.player, call.store);
    return {{"transfer_id", call.player.account.transferId}};
}

Json rename(const Call& call) {
    call.player.account.name = checkedName(call);
    return {};
}

Json updateTutorial(const Call& call) {
    Account& account = call.player.account;
    account.tutorial = static_cast<int>(call.form.numberIn("tutorial", kTutorialDone, kLastCheckpoint));
    if (account.tutorial == kTutorialDone) call.player.grantTutorial();
    return {};
}

Json readHelp(const Call& call) {
    call.player.account.helps.insert(call.form.numberIn("help_id", 0, kLastGuide));
    return {};
}

}  // namespace

void issueKeys(Player& player, AccountStore& store) {
    player.account.key = {.password = player.dice.secret(kSecretLength)};
    issueTransferId(player, store);
}

void requireKey(const Account& account, const std::function<bool(const DeviceKey&)>& proves) {
    if (proves(account.key)) return;
    require(std::ranges::none_of(account.formerKeys, proves), "the account has moved on", Status::TakenOver);
    throw Refusal(Status::NotAuthorised, "not this account's device");
}

std::vector<Endpoint> accountEndpoints() {
    return {{"auth/regist", regist, false},       {"auth/login", login, false},
            {"option/transfer", transfer, false}, {"option/maintenance", checkMaintenance, false},
            {"option/getid", transferId},         {"user/name", rename},
            {"tutorial/update", updateTutorial},  {"help/read", readHelp}};
}

}  // namespace server
