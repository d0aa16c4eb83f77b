/*
 * Lists and completes missions, and shows and empties the mailbox. Completing one mission or a
 * whole category ends in completeMissions, which refuses the request if an id is not open. The
 * mailbox is more lenient: every present gets its own receipt, and one that cannot be received
 * does not stop the others. listMail also tidies the stored mail, so both mailbox requests rewrite
 * it.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

/// How long an expired present still shows in the box.
constexpr UnixTime kExpiredShownFor = 3 * kDay;

// Sent to the game as each present's "status", so the numbers must stay as they are.
enum class Receipt { Received = 0, Unknown = 1, Expired = 2, OverLimit = 3 };

Json listMissions(const Call& call) {
    Json answer = {{"missions", Json::array()}, {"history", Json::array()}};
    for (const auto& [id, mission] : call.player.account.missions) {
        // A mission stands in exactly one of the two lists, chosen by whether it has a completion
        // time.
        answer[mission.completed_at == 0 ? "missions" : "history"].push_back(describeMission(call.player, mission));
    }
    return answer;
}

/// Ids that are no longer in the list, such as yesterday's, are passed over.
Json markSeen(const Call& call) {
    auto& missions = call.player.account.missions;
    for (const Id id : idsOf(jsonField(call.form, "mission_ids"))) {
        if (missions.contains(id)) missions[id].is_new = 0;
    }
    return {};
}

Json completeMissions(const Call& call, const std::vector<Id>& ids) {
    Player& player = call.player;
    Json completes = Json::array();
    for (const Id id : ids) {
        // Checked before the lookup with [], which would add an empty mission. One unknown id
        // refuses the whole request, and the missions completed before it are then not saved
        // either.
        require(player.account.missions.contains(id), "the mission is not open");
        Mission& mission = player.account.missions[id];
        const bool byMail = player.complete(mission);
        completes.push_back(
            {{"mission_id", id}, {"is_mailbox", byMail ? 1 : 0}, {"rewards", player.rewardsOf(mission)}});
    }
    // Runs after the loop, which still needs the missions by their ids, and before listing, so
    // that the answer shows the refreshed missions.
    player.refreshMissions();

    Json answer = listMissions(call);
    answer["completes"] = completes;
    return withLists(answer, player, {List::Presents, List::Characters, List::Grows});
}

Json completeOne(const Call& call) { return completeMissions(call, {call.form.number("mission_id")}); }

Json completeAll(const Call& call) {
    const auto category = static_cast<MissionCategory>(call.form.numberIn("category", 1, 2));
    // The ids are gathered first, so that no mission is completed while the map is being walked.
    // With none achieved, the answer simply has an empty "completes".
    std::vector<Id> ids;
    for (const auto& [id, mission] : call.player.account.missions) {
        if (mission.status == MissionStatus::Achieved && call.player.categoryOf(mission) == category) ids.push_back(id);
    }
    return completeMissions(call, ids);
}

/// Both lists come newest first. What has dropped off their ends is forgotten.
Json listMail(const Call& call) {
    const Player& player = call.player;
    std::vector<Mail> inbox;
    std::vector<Mail> history;
    for (const Mail& mail : player.account.mails) {
        // With a mailbox.period of 30 days, an unreceived present leaves the box 33 days after
        // reward_at. Received ones are not subject to this.
        const bool isStale =
            player.now >= mail.reward_at + player.masters.constant("mailbox.period") + kExpiredShownFor;
        if (mail.received_at != 0) {
            history.push_back(mail);
        } else if (!isStale) {
            inbox.push_back(mail);
        }
    }
    std::ranges::sort(inbox, std::greater{}, &Mail::serial_id);
    // Presents received in one request share the same time, so the serial number settles their
    // order.
    std::ranges::sort(history, std::greater{},
                      [](const Mail& mail) { return std::pair(mail.received_at, mail.serial_id); });
    // Cuts off the oldest entries, which is why the sort has to come first.
    history.resize(std::min<Count>(std::ssize(history), player.masters.constant("mailbox.count")));

    player.account.mails = inbox;
    player.account.mails.insert(player.account.mails.end(), history.begin(), history.end());
    return {{"inbox", inbox}, {"history", history}};
}

Receipt receive(Player& player, Mail& mail) {
    const Reward reward{mail.object_type, mail.object_id, mail.object_num};
    // A present already received is reported as unknown, so a serial sent twice in one request is
    // paid out once. The outcomes other than Received leave both player and mail untouched.
    if (mail.received_at != 0) return Receipt::Unknown;
    if (player.isExpired(mail)) return Receipt::Expired;
    if (!player.fits(reward)) return Receipt::OverLimit;
    player.add(reward);
    mail.received_at = player.now;
    return Receipt::Received;
}

Json receiveMail(const Call& call) {
    auto& mails = call.player.account.mails;
    Json receipts = Json::array();
    for (const Id serial : idsOf(jsonField(call.form, "serial_ids"))) {
        const auto mail = std::ranges::find(mails, serial, &Mail::serial_id);
        const Receipt receipt = mail == mails.end() ? Receipt::Unknown : receive(call.player, *mail);
        // The receipt is a copy, made before listMail rebuilds the mails and leaves iterators into
        // them invalid. A serial that is not found comes back with just its number and status.
        receipts.push_back(mail == mails.end() ? Json{{"serial_id", serial}} : Json(*mail));
        receipts.back()["status"] = receipt;
    }
    Json answer = listMail(call);
    answer["receive"] = receipts;
    return withLists(answer, call.player, {List::Items, List::Foods, List::Presents, List::Equips});
}

}  // namespace

std::vector<Endpoint> missionEndpoints() {
    return {{"mission/list", listMissions},       {"mission/check", markSeen}, {"mission/complete", completeOne},
            {"mission/completeall", completeAll}, {"mailbox/list", listMail},  {"mailbox/receive", receiveMail}};
}

}  // namespace server
