/*
 * Checks the way from a call on an API object to its HTTP request and back: what is sent, what an
 * answer hands on to the next request, and when callbacks run. The API objects are singletons that
 * keep parameters set beforehand, and they share one slot for the request in flight, so a call
 * made before settle() may be dropped. Callbacks run during settle(), which lets a test destroy,
 * unbind or replace their receivers after the send. Where timing matters, server.hold() keeps an
 * answer back.
 */
#include "engine/scene/Scheduler.h"
#include "engine/services/HttpClient.h"
#include "net/CatApi.h"
#include "net/CatListApi.h"
#include "net/EquipFavoriteApi.h"
#include "net/EquipReinforceApi.h"
#include "net/FoodCreateApi.h"
#include "net/GachaListApi.h"
#include "net/GachaPlayApi.h"
#include "net/GoodsCreateApi.h"
#include "net/HarvestApi.h"
#include "net/HomeApi.h"
#include "net/HttpRequestCommon.h"
#include "net/InitNaviApi.h"
#include "net/MissionApi.h"
#include "net/OptionApi.h"
#include "net/PlatformUtils.h"
#include "net/PresentBoxApi.h"
#include "net/PurchaseInfoApi.h"
#include "net/QuestApi.h"
#include "net/SaleApi.h"
#include "net/ScriptedServer.h"
#include "net/ShopApi.h"
#include "net/StoryApi.h"
#include "net/TakeOverApi.h"
#include "net/TitleApi.h"
#include "net/TutorialApi.h"

namespace Network {
namespace {

using Requests = Online;

// Looks the singleton up at each use instead of keeping a pointer, so a test that destroys an
// instance goes on with the new one.
template <class T>
T* api() {
    return T::getInstance();
}

// The parameters are set once and then read by the calls in the table. Each expected string lists
// them in alphabetical order, behind the fields that the calls have in common.
TEST_F(Requests, EveryCallTravelsAsTheServerExpects) {
    // Contains the characters with a meaning in a form body: & is expected as %26, = as %3D, + as
    // %2B and % as %25, while た stays as it is.
    user()->setUserName("た&ま=1+%");
    user()->setBirthday("200104");
    user()->setPassword("hunter2");
    api<PlatformUtils>()->setToken("tok");
    // Left unescaped, this name would add a token field of its own to the body. It is expected as
    // one value, a b%26token%3Dx, with its space kept.
    api<OptionApi>()->setName("a b&token=x");
    api<ShopApi>()->setGoodsId(5);
    api<ShopApi>()->setGoodsNum(2);
    // Travels as payment_id=3 in shop/buy. Under the same setting shop/check sends 11 and
    // shop/android sends no payment_id.
    api<ShopApi>()->setPaymentType(BaseApi::PaymentType::TollCoin);
    api<ShopApi>()->setReceipt("~~~???.");
    api<ShopApi>()->setSignature("s+g=");
    // This is 2^53 + 1, which a double would round to 9007199254740992, so the id has to stay an
    // integer all the way to the body.
    api<StoryApi>()->setStoryId(9007199254740993);
    api<CatApi>()->setCharId(12);
    api<CatApi>()->setFoodId(3);
    api<QuestApi>()->setQuestId(101);
    api<QuestApi>()->setCharaIdList({3, 7});
    api<QuestApi>()->setMotivation(80);
    api<QuestApi>()->setTeamId(2);
    api<QuestApi>()->setIsQuick(true);
    api<MissionApi>()->setMissionId(4);
    api<MissionApi>()->setMissionIdList({5, 9});
    api<MissionApi>()->setMissionCategoryType(MissionApi::MissionCategoryType::Daily);
    // Only two slots are filled. sendCharEquip() still lists three types, with serial id "0" for
    // the empty type 2, whereas sendRemoveEquip() sends an empty list.
    DataBase::TCharacter outfit;
    outfit.equip_weapon = 11;
    outfit.equip_body = 13;
    api<CatListApi>()->setTCharacter(outfit);
    // Independent of the 12 set on CatApi: the album, costume and equip calls send this 6.
    api<CatListApi>()->setCharId(6);
    api<CatListApi>()->setCostumeId(61);
    // Ids may be text or numbers, and both end up as bare numbers in the sale's JSON, so "3"
    // becomes 3.
    const ValueVector items{ValueMap{{"item_id", "3"}, {"item_num", 5}}, ValueMap{{"item_id", 8}, {"item_num", 1}}};
    const ValueVector presents{ValueMap{{"present_id", "4"}, {"present_num", 2}}};
    // These two answers have a status other than 0, and the loading sign has to go away after them
    // too.
    answer("option/transfer", R"({"status":6})");
    answer("auth/regist", R"({"status":82})");

    // Each "h" is what sha256sum prints for the sample salts, the time and the call's own values.
    const struct {
        // A function rather than a member pointer, because the calls belong to different classes
        // and take different arguments.
        std::function<void()> send;
        std::string endpoint;
        // The part of the body after the common fields, starting with its &; empty for a call
        // without parameters of its own.
        std::string parameters;
    } cases[] = {
        {[] { api<TitleApi>()->authRegist(); }, "auth/regist",
         "&birthday=200104&h=7e6494481f533fc45b2b59ce1cd4ca2ddcdb213c54dc47123ff77067780f0d45"
         "&name=た%26ま%3D1%2B%25&t=1775012400"},
        {[] { api<TitleApi>()->authLogin(); }, "auth/login",
         "&h=e95ea4cb58c09b26b0e9b5c12c2146aab0642153d2a54ed51b60ea4720ee6f21&t=1775012400&user_id=42"},
        {[] { api<TakeOverApi>()->sendApi(" A+b "); }, "option/transfer",
         "&h=d05e0723bdd810fd32f007ca3d03765e989020f567194b70d8bb89848e513f7d&id= A%2Bb &t=1775012400"},
        {[] { api<CatApi>()->sendStrokeVideo(); }, "stroke/video",
         "&char_id=12&h=3c32ca7cd5922a5f827c008d9260112254ff884a549e071a5abc1f79f9f13634&t=1775012400"},
        {[] { api<TitleApi>()->sendCheckMaintenance(); }, "option/maintenance", ""},
        {[] { api<TutorialApi>()->sendApi(); }, "tutorial/update", "&tutorial=-1"},
        {[] { api<InitNaviApi>()->sendApi(3); }, "help/read", "&help_id=3"},
        {[] { api<OptionApi>()->sendTransfer(); }, "option/getid", ""},
        {[] { api<OptionApi>()->sendName(); }, "user/name", "&name=a b%26token%3Dx"},
        {[] { api<ShopApi>()->shopBuy(); }, "shop/buy", "&goods_id=5&goods_num=2&payment_id=3"},
        {[] { api<ShopApi>()->shopPrepare(); }, "shop/check", "&goods_id=5&goods_num=2&payment_id=11"},
        {[] { api<ShopApi>()->shopCommit(); }, "shop/android",
         "&goods_id=5&goods_num=2&receipt=fn5+Pz8/Lg==\n&signature=s+g="},
        {[] { api<PurchaseInfoApi>()->sendApi(); }, "payment/coin", ""},
        {[] { api<StoryApi>()->sendApi(); }, "story/check", "&story_id=9007199254740993"},
        {[] { api<CatApi>()->sendStroke(); }, "stroke", "&char_id=12"},
        {[] { api<CatApi>()->sendStrokeAdd(); }, "stroke/add", "&char_id=12"},
        {[] { api<CatApi>()->sendGardenCharacter(); }, "garden/character", "&char_ids=[12]"},
        {[] { api<CatApi>()->gardenFood(); }, "garden/food", "&food_id=3"},
        {[] { api<CatApi>()->messageRead(); }, "message/read", ""},
        {[] { api<HomeApi>()->sendApi(); }, "home/index", ""},
        {[] { api<HarvestApi>()->sendApi(7, HarvestApi::UseCoinType::Max); }, "garden/harvest",
         "&grow_id=7&use_coin=2"},
        {[] { api<QuestApi>()->sendQuestList(); }, "quest/list", ""},
        {[] { api<QuestApi>()->sendQuestStart(); }, "quest/start", "&char_ids=[3,7]&motivation=80&quest_id=101"},
        {[] { api<QuestApi>()->sendQuestComplete(); }, "quest/complete", "&is_quick=1&team_id=2"},
        {[] { api<QuestApi>()->sendQuestRetire(); }, "quest/retire", "&team_id=2"},
        {[] { api<MissionApi>()->sendMissionList(); }, "mission/list", ""},
        {[] { api<MissionApi>()->sendMissionComplete(); }, "mission/complete", "&mission_id=4"},
        {[] { api<MissionApi>()->sendMissionCheck(); }, "mission/check", "&mission_ids=[5,9]"},
        {[] { api<MissionApi>()->sendMissionCompleteall(); }, "mission/completeall", "&category=2"},
        {[] { api<PresentBoxApi>()->sendListApi(); }, "mailbox/list", ""},
        {[] {
             // Serial ids given as text are sent without quotes, as [1,2].
             api<PresentBoxApi>()->sendReciveApi(Strings{"1", "2"});
         },
         "mailbox/receive", "&serial_ids=[1,2]"},
        {[] { api<GachaListApi>()->sendApi(); }, "gacha/list", ""},
        {[] { api<GachaPlayApi>()->sendApi(2, 3, 10); }, "gacha/play", "&gacha_id=2&payment_id=3&play_times=10"},
        {[] { api<EquipFavoriteApi>()->sendApi(11, 1); }, "equip/favorite", "&favorite=1&serial_id=11"},
        {[] {
             // Text and numbers can be mixed in one list; both are sent bare, as [12,13].
             api<EquipReinforceApi>()->sendApiUseEquip(11, {"12", 13});
         },
         "equip/reinforce", "&serial_id=11&serial_ids=[12,13]"},
        {[] { api<EquipReinforceApi>()->sendApiUseMaterial(11, {}); }, "equip/reinforce", "&materials=[]&serial_id=11"},
        {[] { api<FoodCreateApi>()->sendApi(3); }, "food/create", "&food_id=3"},
        {[] { api<GoodsCreateApi>()->sendApi(4); }, "goods/create", "&present_id=4"},
        {[&] { api<SaleApi>()->sendApi(SaleApi::SaleType::Item, items); }, "atelier/sale",
         R"(&data={"items":[{"item_id":3, "item_num":5},{"item_id":8, "item_num":1}]})"},
        {[&] { api<SaleApi>()->sendApi(SaleApi::SaleType::Present, presents); }, "atelier/sale",
         R"(&data={"presents":[{"present_id":4, "present_num":2}]})"},
        {[] {
             // Equips are sold by id alone, so the JSON holds a plain list instead of the id and
             // count pairs of items and presents.
             api<SaleApi>()->sendApi(SaleApi::SaleType::Equip, {"11", "12"});
         },
         "atelier/sale", R"(&data={"equips":[11,12]})"},
        {[] { api<CatListApi>()->sendAlbumFavorite(); }, "album/favorite", "&char_id=6"},
        {[] { api<CatListApi>()->sendCharCostume(); }, "char/costume", "&char_id=6&costume_id=61"},
        {[] { api<CatListApi>()->sendRemoveEquip(); }, "char/equip", "&char_id=6&equips=[]"},
        {[] { api<CatListApi>()->sendCharEquip(); }, "char/equip",
         "&char_id=6&equips=[{\n\t\"serial_id\":\t\"11\",\n\t\"type\":\t1\n},"
         "{\n\t\"serial_id\":\t\"0\",\n\t\"type\":\t2\n},{\n\t\"serial_id\":\t\"13\",\n\t\"type\":\t3\n}]"},
    };
    for (const auto& call : cases) {
        SCOPED_TRACE(call.endpoint);
        call.send();
        // The loading sign is up only between the send and the handling of the answer, so it is
        // checked on both sides of settle().
        EXPECT_TRUE(screen->isLoading);
        settle();
        EXPECT_FALSE(screen->isLoading);

        // Takes the requests off the server's record. The count of 1 therefore covers this call
        // alone and shows that it was neither dropped nor sent twice.
        const auto requests = server.takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].target, "/api/" + call.endpoint + "/?vvv=42");
        EXPECT_EQ(requests[0].body, "version=1.0.0&device_id=phone-1&token=tok&device_type=1" + call.parameters);
    }
}

// One scripted answer serves both sends. The first body has no token field at all, rather than an
// empty one; the second carries the token from the first answer, placed between the device's id
// and type.
TEST_F(Requests, TheTokenAndTheCookieOfAnAnswerGoWithTheNextRequest) {
    answer("home/index", R"({"status":0, "token":"fresh"})");
    for (int i = 0; i < 2; ++i) {
        api<HomeApi>()->sendApi();
        settle();
    }
    const auto requests = server.takeRequests();
    EXPECT_EQ(requests.at(0).body, "version=1.0.0&device_id=phone-1&device_type=1");
    EXPECT_EQ(requests.at(1).body, "version=1.0.0&device_id=phone-1&token=fresh&device_type=1");
    EXPECT_EQ(requests.at(1).cookie, "visit=1");
}

// While the home request is in flight, the gacha list is dropped for good, but the purchase
// request, sent with true, waits its turn. The second settle() leaves room for that waiting
// request.
TEST_F(Requests, ASecondRequestIsDroppedUnlessItAsksToBeRetried) {
    api<HomeApi>()->sendApi();
    api<GachaListApi>()->sendApi();
    api<PurchaseInfoApi>()->sendTo("payment/coin", true);
    settle();
    settle();
    EXPECT_EQ(server.takeTargets(), (Strings{"/api/home/index/?vvv=42", "/api/payment/coin/?vvv=42"}));
}

// Both calls go through the same CatApi, which tells the callback what kind of call was answered.
// The dropped call must not overwrite that kind while the stroke is in flight.
TEST_F(Requests, ADroppedCallDoesNotChangeHowTheAnswerInFlightIsRead) {
    CatApi::ApiType answered{};
    api<CatApi>()->completedCallback = [&](CatApi::ApiType type) { answered = type; };
    api<CatApi>()->sendStroke();
    api<CatApi>()->sendGardenCharacter();
    settle();
    EXPECT_EQ(answered, CatApi::ApiType::Stroke);
}

TEST_F(Requests, AnAnswerNeverRunsIntoAnObjectThatIsGone) {
    int completions = 0;
    auto owner = engine::makeRef<engine::Ref>();
    // Ties the callback to the life of owner. Once owner.reset() has run, the outstanding answer
    // no longer calls it and the count stays at 1.
    api<HomeApi>()->whenCompleted(owner, [&] { ++completions; });
    api<HomeApi>()->sendApi();
    settle();
    EXPECT_EQ(completions, 1);

    api<HomeApi>()->sendApi();
    owner.reset();
    settle();
    EXPECT_EQ(completions, 1);

    api<GachaListApi>()->sendApi();
    // The next line creates a new instance with a callback of its own. The answer to the old
    // instance's request must not reach it, although the class is the same.
    GachaListApi::destroyInstance();
    api<GachaListApi>()->completedCallback = [&] { ++completions; };
    settle();
    EXPECT_EQ(completions, 1);

    // Unbinding discards the answer still to come, so the first round leaves the count at 1. The
    // second round reaches 2, which shows that the instance and its callback still work for later
    // sends.
    for (const bool isUnbound : {true, false}) {
        api<GachaListApi>()->sendApi();
        if (isUnbound) api<HttpRequestCommon>()->unbind(api<GachaListApi>());
        settle();
        EXPECT_EQ(completions, isUnbound ? 1 : 2);
    }
}

TEST_F(Requests, ACallbackMayReplaceItselfSendAgainOrDestroyItsApi) {
    Strings steps;
    // The assignment below replaces the stored callback while this one is running, and label is
    // read afterwards, so the closure has to outlive its own replacement. At 64 characters the
    // text exceeds the usual in-place string storage, so label holds heap memory that would go
    // with the closure.
    api<QuestApi>()->completedCallback = [&, label = std::string(64, 's')](QuestApi::ApiType) {
        api<QuestApi>()->completedCallback = [&](QuestApi::ApiType type) {
            // Destroys the object that held this callback, after which the callback still uses the
            // steps it captured.
            QuestApi::destroyInstance();
            steps.push_back(type == QuestApi::ApiType::List ? "listed" : "wrong kind");
        };
        // Sent from within a completion, so the finished request must have given up its slot
        // before callbacks run; otherwise this call would be dropped and "listed" would never
        // come.
        api<QuestApi>()->sendQuestList();
        steps.push_back(label);
    };
    api<QuestApi>()->sendQuestStart();
    settle();
    EXPECT_EQ(steps, (Strings{std::string(64, 's'), "listed"}));
}

TEST_F(Requests, TheStartHookRunsOnlyForAnAnswerThatTakesASecond) {
    Strings slow;
    api<HomeApi>()->connectionStartCallback = [&](const std::string& path) { slow.push_back(path); };
    api<HomeApi>()->sendApi();
    settle();
    // The answer is already in, so two more seconds must not set off the hook: its timer has to
    // end with the request.
    engine::Scheduler::getInstance()->update(2);
    EXPECT_TRUE(slow.empty());

    // Holds the answer back while one second passes, which is enough for the hook to run. The gate
    // has to open before settle(), or the answer could not arrive.
    auto gate = server.hold();
    api<HomeApi>()->sendApi();
    engine::Scheduler::getInstance()->update(1);
    gate.unlock();
    settle();
    EXPECT_EQ(slow, Strings{"home/index"});
}

TEST_F(Requests, TheHttpClientReportsOnALaterFrameAndNotAtAllOnceItIsGone) {
    const std::string body(300'000, 'x');
    server.reply("/big", {body});
    std::pair<std::int64_t, std::int64_t> progress;
    std::vector<std::size_t> sizes;
    const auto fetch = [&] {
        engine::HttpClient::getInstance()->send(
            engine::HttpRequest::get(server.url() + "/big"),
            [&](const engine::HttpResponse& response) { sizes.push_back(response.body.size()); },
            [&](std::int64_t received, std::int64_t total) {
                progress = {received, total};
            });
    };

    fetch();
    // The transfer has finished here, yet no callback has run; the response is handed over only
    // during settle().
    engine::HttpClient::getInstance()->waitUntilIdle();
    EXPECT_TRUE(sizes.empty());
    settle();
    // The last progress report gives the full 300000 bytes both as received and as total.
    EXPECT_EQ(progress, std::pair(std::ssize(body), std::ssize(body)));

    // This gate stays shut to the end of the test, so the client is destroyed with its answer
    // outstanding. The one size that remains comes from the first fetch.
    const auto gate = server.hold();
    fetch();
    engine::HttpClient::destroyInstance();
    settle();
    EXPECT_EQ(sizes, std::vector{body.size()});
}

}  // namespace
}  // namespace Network
