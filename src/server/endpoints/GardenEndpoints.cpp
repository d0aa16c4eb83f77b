/*
 * Answers the requests of the garden: the home screen, meals, greeting and stroking cats,
 * harvests, messages and stories. Hearts and crops are not stored as counts. A cat's stroke_at and
 * a field's entry are moments in time, and what is available follows from their distance to the
 * present. Greeting and stroking both find the cat through currentVisit, which refuses cats that
 * are not there. Handlers may change the account before their last check, since a refused request
 * is not saved.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

constexpr int kGardenId = 1;
constexpr Count kFriendlyPerStroke = 10;
/// A cat that leaves while its popup is open can still be stroked for this long.
constexpr UnixTime kVisitGrace = 30 * 60;
/// The game rounds the server's clock to seconds, so it may report an arrival or harvest a moment early.
constexpr UnixTime kClockSlack = 2;

enum class UseCoin { None = 0, OneYield = 1, FullYield = 2 };

UnixTime newsTime(const Player& player) {
    // Stays 0 when no banner is running.
    UnixTime newest = 0;
    for (const Row& banner : player.masters["banner_master"]) {
        if (banner.runs(player.now)) newest = std::max(newest, banner["start_at"]);
    }
    return newest;
}

Json home(const Call& call) {
    const Player& player = call.player;
    const Account& account = player.account;
    const auto isWaiting = [&](const Mail& mail) { return mail.received_at == 0 && !player.isExpired(mail); };
    const auto isNew = [](const auto& entry) { return entry.second.is_new != 0; };
    const auto isBack = [&](const Team& team) { return team.end_at <= player.now; };
    // A meal that has ended is sent as an empty object. The three counts cover presents that can
    // still be received, missions not yet seen and teams that are back.
    const Json answer = {{"garden_id", kGardenId},
                         {"food", account.meal.end_at > player.now ? Json(account.meal) : Json::object()},
                         {"news_at", newsTime(player)},
                         {"present_count", std::ranges::count_if(account.mails, isWaiting)},
                         {"mission_count", std::ranges::count_if(account.missions, isNew)},
                         {"quest_count", std::ranges::count_if(account.teams, isBack)}};
    return withLists(answer, player, {List::Characters, List::Appears, List::Grows});
}

Json serveFood(const Call& call) {
    const Id food = call.form.number("food_id");
    const Row& master = call.player.masters["food_master"].get({{"food_id", food}});
    require(master.runs(call.player.now, "use_start_at", "use_start_st"), "the food is out of season");
    call.player.take(ObjectType::Food, food, 1);
    call.player.serve(food);
    // The visits go along with the meal, so that the game's own list of them is replaced in the
    // same answer.
    return withLists(call.player.account.meal, call.player, {List::Appears});
}

/// The cat's latest visit that has begun; refuses the request when the cat is not in the garden.
Visit& currentVisit(Player& player, Id cat) {
    Visit* latest = nullptr;
    for (Visit& visit : player.account.visits) {
        // Visits still to come are skipped, with the slack allowed: at 1000 a visit starting at
        // 1002 counts as begun, one starting at 1003 does not.
        if (visit.char_id != cat || visit.start_at > player.now + kClockSlack) continue;
        if (!latest || visit.start_at > latest->start_at) latest = &visit;
    }
    // The grace is measured on the latest visit alone. The returned reference points into the
    // account's visits, so that list must not be rebuilt while a caller holds it.
    require(latest && player.now <= latest->end_at + kVisitGrace && player.errandOf(cat) == 0,
            "the cat is not in the garden");
    return *latest;
}

Json greetCats(const Call& call) {
    Player& player = call.player;
    Json cats = Json::array();
    for (const Id id : idsOf(jsonField(call.form, "char_ids"))) {
        Visit& visit = currentVisit(player, id);
        Cat& cat = player.meet(id);
        const Row* liking =
            player.masters["food_character_favorite"].find({{"food_id", player.account.meal.food_id}, {"char_id", id}});
        // The meal raises friendship once per visit: is_appear is read here before it is set
        // below, so greeting the cat again finds it set and gives nothing.
        const bool enjoysMeal = !visit.is_appear && liking && player.knows(id);
        const Id order = enjoysMeal ? player.befriend(cat, (*liking)["rank"]) : 0;
        visit.is_appear = 1;
        // Described after meeting and befriending, so that the row shows the cat as those calls
        // leave it.
        cats.push_back(describeCat(player, cat));
        cats.back()["mission_id"] = order;
    }
    return {{"characters", cats}};
}

Json readMessages(const Call& call) {
    for (Visit& visit : call.player.account.visits) {
        // Visits that are running or still to come keep their messages.
        if (visit.end_at <= call.player.now) visit.message_id = 0;
    }
    return {};
}

Json stroke(const Call& call) {
    Player& player = call.player;
    Cat& cat = player.cat(call.form.number("char_id"));
    currentVisit(player, cat.char_id);

    const UnixTime perHeart = player.masters.constant("stroke.time");
    // stroke_at is the moment when the hearts are full again, and a moment already past counts as
    // now. With a stroke.time of 600 and a stroke.max of 5, at 10000 a value of 10900 becomes
    // 11500, within the limit of 13002. A value of 12500 would become 13100 and be refused.
    cat.stroke_at = std::max(cat.stroke_at, player.now) + perHeart;
    require(cat.stroke_at <= player.now + player.masters.constant("stroke.max") * perHeart + kClockSlack,
            "no heart is left", Status::Unaffordable);

    const Id order = player.befriend(cat, kFriendlyPerStroke);
    player.record(Deed::Stroke, cat.char_id);
    return {{"character", describeCat(player, cat)}, {"mission_id", order}};
}

Json restoreHeart(Player& player, Cat& cat) {
    // Gives back one heart's time but never goes below now, so hearts beyond the full number
    // cannot be saved up.
    cat.stroke_at = std::max(player.now, cat.stroke_at - player.masters.constant("stroke.time"));
    return {{"character", describeCat(player, cat)}};
}

Json buyHeart(const Call& call) {
    Player& player = call.player;
    Cat& cat = player.cat(call.form.number("char_id"));
    require(cat.stroke_at > player.now, "the hearts are full");
    player.pay(player.masters.paidCoin(), player.masters.constant("stroke.coin"));
    return withLists(restoreHeart(player, cat), player, {List::Items});
}

/// Not refused for full hearts, since they may have filled up while the video ran.
Json heartForVideo(const Call& call) {
    Player& player = call.player;
    require(call.isSigned(call.settings.saltVideo1, call.settings.saltVideo2 + call.form.text("char_id")), "forged",
            Status::NotAuthorised);
    // "t" must be later than that of the last rewarded video, so sending the same request twice
    // gives one heart.
    require(call.form.number("t") > player.account.lastVideoAt, "the video has been rewarded");
    player.account.lastVideoAt = call.form.number("t");
    return restoreHeart(player, player.cat(call.form.number("char_id")));
}

Json harvest(const Call& call) {
    Player& player = call.player;
    const Id id = call.form.number("grow_id");
    // The range keeps the cast within the values of UseCoin.
    const auto useCoin = static_cast<UseCoin>(call.form.numberIn("use_coin", 0, 2));
    // Must come before the lookups with [], which would create a missing field.
    require(player.account.fields.contains(id), "the field is locked");
    const Row& crop = player.masters["grow_master"].get({{"grow_id", id}});

    // A period of at least 1 keeps the divisions below from dividing by zero, and one yield is
    // possible even if the period is longer than grow.max.sec.
    const UnixTime period = std::max<UnixTime>(1, crop["period"]);
    const Count mostYields = std::max<Count>(1, player.masters.constant("grow.max.sec") / period);
    const UnixTime overdue = player.now + kClockSlack - player.account.fields[id];
    // The first yield is there when the field becomes ready, and one more follows with each full
    // period. With a period of 3600 and 9000 seconds overdue that makes 1 + 2 = 3, unless
    // mostYields is lower.
    Count yields = overdue < 0 ? 0 : std::min(mostYields, 1 + overdue / period);
    if (useCoin != UseCoin::None) {
        const bool isFull = useCoin == UseCoin::FullYield;
        player.pay(player.masters.paidCoin(), crop[isFull ? "max_price" : "price"]);
        // Bought yields come on top of the grown ones, so a full purchase may exceed mostYields.
        yields += isFull ? mostYields : 1;
    }
    require(yields > 0, "the field is not ready");

    const Id item = crop["item_id"];
    const Count count = std::min(yields * crop["item_num"], player.room(ObjectType::Item, item));
    // What does not fit is lost. A harvest without coins may even bring in 0 pieces and still
    // restart the field, but one with coins is refused then, which also undoes the payment.
    require(count > 0 || useCoin == UseCoin::None, "coins would buy nothing", Status::OverLimit);
    player.give({ObjectType::Item, item, count});
    player.record(Deed::Harvest, item, count);
    // Growth restarts from now, so a period that was partly over is not carried forward.
    player.account.fields[id] = player.now + period;

    const Json harvested = {{"item_id", item}, {"item_num", count}};
    return withLists({{"harvests", Json::array({harvested})}}, player, {List::Items, List::Grows});
}

Json readStory(const Call& call) {
    const Id story = call.form.number("story_id");
    require(call.player.account.stories.contains(story), "the story is locked");
    // The entry itself must stay, since its presence is what makes the story unlocked; only its
    // flag is cleared.
    call.player.account.stories[story] = false;
    return {};
}

}  // namespace

std::vector<Endpoint> gardenEndpoints() {
    return {{"home/index", home},        {"garden/food", serveFood},      {"garden/character", greetCats},
            {"garden/harvest", harvest}, {"message/read", readMessages},  {"stroke", stroke},
            {"stroke/add", buyHeart},    {"stroke/video", heartForVideo}, {"story/check", readStory}};
}

}  // namespace server
