/*
 * Plays the sample content from the first day until its missions are done, to show that it can be
 * finished and how long it lasts. Requests go through can(), which calls the endpoint's function
 * directly on the one account held here and undoes the changes if the request is refused. The
 * player's strategy rests on that: it tries things and takes a refusal as "not now". A day is four
 * rounds in a fixed order, from collecting and feeding to dressing cats and sending them out.
 * Fixed dates and dice make a run repeatable.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "server/endpoints/Endpoints.h"
#include "util/Hash.h"

namespace server {
namespace {

/// A new player who looks in four times a day, does what the missions and the cats ask, and never pays money.
class Week : public testing::Test {
protected:
    Week() {
        for (const auto& group : {accountEndpoints(), gardenEndpoints(), errandEndpoints(), missionEndpoints(),
                                  shopEndpoints(), atelierEndpoints()}) {
            for (const Endpoint& endpoint : group) endpoints.emplace(endpoint.path, endpoint);
        }
        account = store.create();
        // logIn() signs with this password, so the account needs a known one.
        account.key.password = "password";
        can("tutorial/update", "tutorial=-1");
    }

    void playDay(int day) {
        for (const int hour : {8, 12, 18, 21}) {
            now = firstMidnight + day * kDay + hour * 3600;
            logIn();
            gather();
            feed();
            // The five minutes give the cats called by the food time to arrive before they are
            // looked for. Feeding comes after gathering, so that fresh crops can be cooked.
            now += 5 * 60;
            playWithVisitors();
            dressUp();
            sendTeams();
            collectRewards();
        }
    }

    /// The missions and orders, daily ones apart, that have not been completed.
    std::vector<Id> missionsLeft() {
        std::vector<Id> left;
        for (const Row& mission : masters["mission_master"]) {
            const auto own = account.missions.find(mission["mission_id"]);
            // A mission the account has not been given yet counts as left too.
            const bool isDone = own != account.missions.end() && own->second.completed_at != 0;
            if (!isDone && static_cast<MissionCategory>(mission["category"]) != MissionCategory::Daily) {
                left.push_back(mission["mission_id"]);
            }
        }
        return left;
    }

    Player player() { return {account, masters, dice, now}; }

    const Masters masters{"served"};
    Account account;

private:
    /// Whether the server carries the request out.
    template <class... Args>
    bool can(std::string_view path, fmt::format_string<Args...> fields, Args&&... args) {
        // The copy is put back on a Refusal, which may replace the whole contents of account.
        // Loops that call can() therefore run over copies of the account's lists. Other exceptions
        // are not caught and fail the test.
        const Account before = account;
        try {
            Player asker = player();
            asker.refreshMissions();
            endpoints.at(path).answer({Form(fmt::format(fields, std::forward<Args>(args)...)), asker, store, settings});
            return true;
        } catch (const Refusal&) {
            account = before;
            return false;
        }
    }

    /// The subjects of the open missions or orders that count this deed.
    std::vector<Id> asked(Deed deed) {
        std::vector<Id> subjects;
        for (const auto& [id, mission] : account.missions) {
            const Row& master = player().masterOf(mission);
            if (mission.status == MissionStatus::InProgress && static_cast<Deed>(master["condition_type"]) == deed) {
                subjects.push_back(master["condition_filter"]);
            }
        }
        // A subject of 0 names nothing in particular, so there is nothing to aim for.
        std::erase(subjects, 0);
        return subjects;
    }

    void logIn() {
        store.save(account);
        const std::string signature = Util::sha256(settings.saltLogin + std::to_string(now) + account.key.password);
        // A failed assertion leaves this function only; playDay() carries on with the round.
        ASSERT_TRUE(can("auth/login", "user_id={}&t={}&h={}", account.id, now, signature));
    }

    void gather() {
        for (const auto& [field, readyAt] : std::map(account.fields))
            can("garden/harvest", "grow_id={}&use_coin=0", field);
        for (const Team& team : std::vector(account.teams))
            can("quest/complete", "team_id={}&is_quick=0", team.team_id);
        collectRewards();
    }

    void collectRewards() {
        // Missions come before the mailbox, because rewards that do not fit are mailed and can
        // then be picked up in the same call.
        for (const int category : {1, 2}) can("mission/completeall", "category={}", category);
        std::vector<Id> serials;
        for (const Mail& mail : account.mails) {
            if (mail.received_at == 0) serials.push_back(mail.serial_id);
        }
        if (!serials.empty()) can("mailbox/receive", "serial_ids=[{}]", fmt::join(serials, ","));
    }

    void feed() {
        // Food that a mission asks for is cooked first, while the ingredients are there.
        for (const Id food : asked(Deed::Cook)) can("food/create", "food_id={}", food);
        // Food ids are taken to run from 1 to the number of rows. The search goes down from the
        // highest and stops at the first food in stock or that can be cooked; 0 means none, and
        // the request below fails.
        Id best = std::ssize(masters["food_master"].where({}));
        while (best > 0 && account.foods[best] == 0 && !can("food/create", "food_id={}", best)) --best;
        EXPECT_TRUE(can("garden/food", "food_id={}", best)) << "there is nothing to eat";
    }

    void playWithVisitors() {
        for (const Visit& visit : std::vector(account.visits)) {
            const bool isHere = visit.start_at <= now && now < visit.end_at;
            if (!isHere || !can("garden/character", "char_ids=[{}]", visit.char_id)) continue;
            can("story/check", "story_id={}", masters.firstStory(visit.char_id));
            while (can("stroke", "char_id={}", visit.char_id)) continue;

            // The order belongs to the cat's present level, which the strokes may just have
            // brought up; without it in the account there is nothing to give.
            const Row* order = masters["character_mission"].find(
                {{"char_id", visit.char_id}, {"level", account.cats[visit.char_id].level}});
            if (!order || !account.missions.contains((*order)["mission_id"])) continue;
            const Row& wish = masters["mission_master"].get({{"mission_id", (*order)["mission_id"]}});
            const Id present = wish["condition_filter"];
            // Makes presents until the order's number is reached or materials run out. In the
            // second case the completion below is refused and tried again on a later visit.
            while (account.presents[present] < wish["condition_value"] && can("goods/create", "present_id={}", present))
                continue;
            can("mission/complete", "mission_id={}", wish["mission_id"]);
        }
    }

    void dressUp() {
        constexpr int kTeamClothes = 9;
        constexpr Id kFirstClothesMaterial = 5000;
        constexpr Count kSavings = 4000;
        // The free draw comes first, then draws for payment 4 and 3 as long as they are granted.
        // Free coins are spent only above the savings, which leaves some for cooking and crafting.
        can("gacha/play", "gacha_id=1&payment_id=1&play_times=1");
        while (can("gacha/play", "gacha_id=2&payment_id=4&play_times=1")) continue;
        can("gacha/play", "gacha_id=2&payment_id=3&play_times=10");
        if (account.items[masters.freeCoin()] > kSavings) can("gacha/play", "gacha_id=1&payment_id=2&play_times=10");

        std::vector<Equip> clothes;
        for (const auto& [serial, piece] : account.equips) clothes.push_back(piece);
        // These are copies, so the order follows the atk from before the strengthening below.
        std::ranges::stable_sort(clothes, std::greater{}, &Equip::atk);
        for (const Row& material : masters["item_master"]) {
            const Count count = account.items[material["item_id"]];
            if (material["item_id"] < kFirstClothesMaterial || material["exp"] == 0 || count == 0) continue;
            // The minimum keeps the span inside the list when there are fewer than nine pieces.
            const std::span strongest(clothes.data(), std::min<std::size_t>(clothes.size(), kTeamClothes));
            for (const Equip& piece : strongest) {
                // The whole stock of a material is offered to the strongest piece first; a refusal
                // passes it on to the next, a success ends the search.
                if (can("equip/reinforce", R"(serial_id={}&materials=[{{"item_id":{},"item_num":{}}}])",
                        piece.serial_id, material["item_id"], count))
                    break;
            }
        }

        for (const Id id : catsAtHome()) {
            // The reference stays valid because nothing in this loop goes through can().
            Cat& cat = account.cats[id];
            for (const Equip& piece : clothes) {
                if (player().isWorn(piece.serial_id)) continue;
                // Each piece is tried on a copy of the cat and kept only if it makes the cat
                // stronger, so equal pieces do not cause a change.
                Cat dressed = cat;
                player().wear(dressed, piece.serial_id);
                if (player().powerOf(dressed) > player().powerOf(cat)) cat = dressed;
            }
        }
    }

    std::vector<Id> catsAtHome() {
        std::vector<Id> cats;
        for (const auto& [id, cat] : account.cats) {
            if (player().errandOf(id) == 0 && player().knows(id)) cats.push_back(id);
        }
        return cats;
    }

    /// First where missions ask, then where an order's materials are found, then as far afield as is open.
    void sendTeams() {
        constexpr Count kLikelyFind = 40;
        std::vector<Id> errands = asked(Deed::FinishErrand);
        std::ranges::reverse(errands);
        for (const Id present : asked(Deed::GivePresent)) {
            for (const Row* material : masters["present_material"].where({{"present_id", present}})) {
                if (account.items[(*material)["item_id"]] >= (*material)["item_num"]) continue;
                for (const Row* find : masters["quest_reward"].where({{"object_id", (*material)["item_id"]}})) {
                    // Errands that find the material too rarely are left out; a rate of 40 is just
                    // enough.
                    if ((*find)["rate"] >= kLikelyFind) errands.push_back((*find)["quest_id"]);
                }
            }
        }
        // The errands unlocked last come first, behind those that serve a mission or an order.
        errands.insert(errands.end(), account.unlockedQuests.rbegin(), account.unlockedQuests.rend());
        for (const Id errand : errands) {
            std::vector<Id> team = catsAtHome();
            team.resize(std::min<std::size_t>(team.size(), 3));
            // With no cat at home the remaining errands are pointless. An errand can be listed
            // several times, and the next check skips it once a team is out on it.
            if (team.empty()) return;
            if (std::ranges::count(account.teams, errand, &Team::quest_id) > 0) continue;
            can("quest/start", "quest_id={}&char_ids=[{}]", errand, fmt::join(team, ","));
        }
    }

    const UnixTime firstMidnight = *parseLocalTime("2026-04-01 00:00:00");
    UnixTime now = firstMidnight;
    const Util::Settings settings = Util::Settings::sample();
    Dice dice{1};
    AccountStore store{":memory:"};
    std::map<std::string_view, Endpoint> endpoints;
};

TEST_F(Week, TheSampleContentLastsAboutAWeekAndAllOfItCanBeReached) {
    int days = 0;
    while (days < 3) playDay(days++);
    EXPECT_EQ(account.cats.size(), 8u);
    EXPECT_LT(account.stories.size(), 22u);

    while (days < 10 && !missionsLeft().empty()) playDay(days++);
    EXPECT_EQ(missionsLeft(), std::vector<Id>());
    // Short stories are not earned: stroking a cat brings them up.
    const Table& stories = masters["story_master"];
    EXPECT_EQ(account.stories.size(), stories.where({}).size() - stories.where({{"story_type", 1}}).size());
}

}  // namespace
}  // namespace server
