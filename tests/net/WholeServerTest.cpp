#include "data/DataManager.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TItem.h"
#include "data/player/TPresent.h"
#include "data/player/TStory.h"
#include "net/AppVersionApi.h"
#include "net/CatApi.h"
#include "net/CatListApi.h"
#include "net/Device.h"
#include "net/EquipFavoriteApi.h"
#include "net/EquipReinforceApi.h"
#include "net/FoodCreateApi.h"
#include "net/GachaListApi.h"
#include "net/GachaPlayApi.h"
#include "net/GoodsCreateApi.h"
#include "net/HarvestApi.h"
#include "net/HomeApi.h"
#include "net/InitNaviApi.h"
#include "net/MissionApi.h"
#include "net/OptionApi.h"
#include "net/PlatformUtils.h"
#include "net/PresentBoxApi.h"
#include "net/PurchaseInfoApi.h"
#include "net/QuestApi.h"
#include "net/SaleApi.h"
#include "net/ShopApi.h"
#include "net/StoryApi.h"
#include "net/TakeOverApi.h"
#include "net/TitleApi.h"
#include "net/TutorialApi.h"
#include "server/LocalServer.h"
#include "server/SampleStore.h"

#include <fmt/format.h>

#include <set>

namespace Network {
namespace {

using namespace DataBase;

template <class Dao>
void describeRows(Strings& lines) {
    for (const auto& row : Dao::getInstance()->selectAll()) lines.push_back(testing::PrintToString(row.toValueMap()));
}

/// What the player has, as the game's tables tell it.
Strings belongings() {
    const auto* user = CommonData::UserData::getInstance();
    Strings lines{fmt::format("{}K {}J, cat {}", user->getTollCoin(), user->getFreeCoin(), user->getFavoriteCharId())};
    describeRows<TItemDao>(lines);
    describeRows<TFoodDao>(lines);
    describeRows<TPresentDao>(lines);
    describeRows<TEquipDao>(lines);
    describeRows<TStoryDao>(lines);
    for (const TCharacter& cat : TCharacterDao::getInstance()->selectAll()) {
        lines.push_back(fmt::format("cat {}: level {}+{}, hearts {}, costume {}, wears {} {} {}, errand {}",
                                    cat.char_id, cat.level, cat.friendly, cat.stroke_at, cat.costume_id,
                                    cat.equip_weapon, cat.equip_head, cat.equip_body, cat.quest_id));
    }
    return lines;
}

/// The API objects against the local server and the sample content.
class WholeServer : public Device {
protected:
    WholeServer() { startBoth(); }

    void startBoth() {
        server.reset();
        server.emplace(server::Options{.servedFolder = "served",
                                       .database = folder / "accounts.db",
                                       .clock = [this] { return now.load(); },
                                       .seed = 1,
                                       .recordRequests = true});
        server->start();
        restart();
        Util::Settings::current().settingsUrl = server->settingsUrl();
        TitleApi::getInstance()->getServerUrl(true);
        settle();
    }

    /// Makes a call, which must succeed.
    template <class T, class Send>
    T* call(Send send) {
        T* api = T::getInstance();
        const auto completed = std::make_shared<bool>(false);
        api->completedCallback = [completed](auto...) { *completed = true; };
        std::invoke(send, api);
        settle();
        const std::string endpoint = server->requests().back().endpoint;
        EXPECT_TRUE(*completed) << endpoint;
        if constexpr (!std::is_same_v<T, AppVersionApi>) {
            EXPECT_EQ(api->getResultCode(), Success) << endpoint;
        }
        EXPECT_EQ(std::exchange(screen->popups, {}), Strings{}) << endpoint;
        return api;
    }

    /// The same, after which a fresh login must find nothing to correct.
    template <class T, class Send>
    T* play(Send send) {
        T* api = call<T>(send);
        const std::string endpoint = server->requests().back().endpoint;
        const Strings kept = belongings();
        logIn();
        EXPECT_EQ(kept, belongings()) << "after " << endpoint;
        return api;
    }

    void logIn() { call<TitleApi>(&TitleApi::authLogin); }

    void tendGarden() {
        play<HomeApi>(&HomeApi::sendApi);
        for (const auto send : {&CatApi::sendGardenCharacter, &CatApi::sendStroke, &CatApi::sendStrokeAdd,
                                &CatApi::sendStrokeVideo, &CatApi::messageRead, &CatApi::gardenFood}) {
            CatApi::getInstance()->setCharId(1);
            CatApi::getInstance()->setFoodId(2);
            play<CatApi>(send);
        }
        play<HarvestApi>([](auto* api) { api->sendApi(1, HarvestApi::UseCoinType::Max); });
        StoryApi::getInstance()->setStoryId(101);
        play<StoryApi>(&StoryApi::sendApi);
    }

    void runErrands() {
        auto* quests = QuestApi::getInstance();
        quests->setQuestId(1);
        quests->setCharaIdList({2, 3});
        quests->setIsQuick(true);
        for (const auto end : {&QuestApi::sendQuestComplete, &QuestApi::sendQuestRetire}) {
            play<QuestApi>(&QuestApi::sendQuestStart);
            play<QuestApi>(&QuestApi::sendQuestList);
            quests->setTeamId(getDataInt(quests->getQuests().at(0).asValueMap(), "team_id"));
            play<QuestApi>(end);
        }
    }

    void collectRewards() {
        auto* missions = MissionApi::getInstance();
        missions->setMissionIdList({1001, 1011});
        missions->setMissionId(1001);
        missions->setMissionCategoryType(MissionApi::MissionCategoryType::Common);
        for (const auto send : {&MissionApi::sendMissionList, &MissionApi::sendMissionCheck,
                                &MissionApi::sendMissionComplete, &MissionApi::sendMissionCompleteall}) {
            play<MissionApi>(send);
        }

        Strings serials;
        for (const Value& mail : play<PresentBoxApi>(&PresentBoxApi::sendListApi)->getResponseList()) {
            serials.push_back(getDataStr(mail.asValueMap(), "serial_id"));
        }
        EXPECT_EQ(play<PresentBoxApi>([&](auto* api) { api->sendReciveApi(serials); })->getPresentBoxCount(), 0);
    }

    void goShopping() {
        auto* shop = ShopApi::getInstance();
        MShopGoods kibble;
        kibble.setup({{"object_type", ObjectType::Food}, {"object_id", 1}, {"object_num", 1}});
        shop->setMShopGoods(kibble);
        shop->setGoodsId(101);
        shop->setGoodsNum(3);
        shop->setPaymentType(BaseApi::PaymentType::FreeCoin);
        play<ShopApi>(&ShopApi::shopBuy);

        const Util::Settings& settings = Util::Settings::current();
        const auto proof = server::issueReceipt(settings, settings.productIdPrefix + ".uc.item301", "order-1");
        shop->setGoodsId(301);
        shop->setGoodsNum(1);
        shop->setReceipt(proof.receipt);
        shop->setSignature(proof.signature);
        play<ShopApi>(&ShopApi::shopPrepare);
        play<ShopApi>(&ShopApi::shopCommit);
        EXPECT_GT(play<PurchaseInfoApi>(&PurchaseInfoApi::sendApi)->getResponseBuyCoin(), 0);

        play<GachaListApi>(&GachaListApi::sendApi);
        const auto* draw = play<GachaPlayApi>([](auto* api) { api->sendApi(2, GachaPayment::kTollCoin, 10); });
        EXPECT_EQ(draw->getRewardList().size(), 10u);
    }

    void craftAndDress() {
        const ValueVector carrots{ValueMap{{"item_id", 101}, {"item_num", 2}}};
        play<FoodCreateApi>([](auto* api) { api->sendApi(1); });
        play<GoodsCreateApi>([](auto* api) { api->sendApi(301); });
        play<EquipFavoriteApi>([](auto* api) { api->sendApi(2, 1); });
        play<EquipReinforceApi>([](auto* api) { api->sendApiUseEquip(2, {5, 6}); });
        play<EquipReinforceApi>([&](auto* api) { api->sendApiUseMaterial(3, carrots); });
        play<SaleApi>([&](auto* api) { api->sendApi(SaleApi::SaleType::Item, carrots); });
        play<SaleApi>([](auto* api) { api->sendApi(SaleApi::SaleType::Equip, {7, 8}); });

        auto* cats = CatListApi::getInstance();
        TCharacter outfit;
        outfit.equip_weapon = 2;
        outfit.equip_head = 3;
        cats->setTCharacter(outfit);
        cats->setCharId(2);
        cats->setCostumeId(21);
        for (const auto send : {&CatListApi::sendAlbumFavorite, &CatListApi::sendRemoveEquip,
                                &CatListApi::sendCharEquip, &CatListApi::sendCharCostume}) {
            play<CatListApi>(send);
        }
    }

    std::optional<server::LocalServer> server;
};

TEST_F(WholeServer, AfterEveryEndpointTheGameHoldsWhatTheServerHolds) {
    call<TitleApi>(&TitleApi::sendCheckMaintenance);
    user()->setUserName("たま");
    user()->setBirthday("200104");
    call<TitleApi>(&TitleApi::authRegist);
    logIn();
    EXPECT_EQ(user()->getTutorialCheckPoint(), 0);
    user()->setTutorialCheckPoint(-1);
    call<TutorialApi>(&TutorialApi::sendApi);
    logIn();
    EXPECT_FALSE(user()->isTutorial());

    EXPECT_TRUE(call<AppVersionApi>(&AppVersionApi::getVersionResource)->isNeedResourceDownload());
    call<AppVersionApi>(&AppVersionApi::downloadResource);
    EXPECT_FALSE(std::filesystem::is_empty(folder / "files/res"));

    const server::Credentials stocked = server->createReturningPlayer();
    call<TakeOverApi>([&](auto* api) { api->sendApi(stocked.transferId); });
    logIn();
    OptionApi::getInstance()->setName("こなつ");
    play<OptionApi>(&OptionApi::sendName);
    play<OptionApi>(&OptionApi::sendTransfer);
    play<InitNaviApi>([](auto* api) { api->sendApi(1); });
    tendGarden();
    runErrands();
    collectRewards();
    goShopping();
    craftAndDress();

    std::set<std::string> endpoints;
    for (const auto& request : server->requests()) {
        if (request.fields.contains("device_id") && request.endpoint != "setting") endpoints.insert(request.endpoint);
    }
    EXPECT_EQ(endpoints.size(), 41u);

    const Strings kept = belongings();
    startBoth();
    DataManager::getInstance()->setTableData(true);
    logIn();
    EXPECT_EQ(belongings(), kept);
    EXPECT_EQ(user()->getUserName(), "こなつ");
    EXPECT_FALSE(call<AppVersionApi>(&AppVersionApi::getVersionResource)->isNeedResourceDownload());
}

}  // namespace
}  // namespace Network
