/*
 * Follows one purchase whose delivery fails, across two restarts of the game. The fixture starts a
 * local server with a player who owns 5 paid coins, then installs the phone, prepares the app and
 * logs in, in that order. The test keeps the receipt file that the failed delivery leaves, and
 * writes it back before each restart, so that the game sends the same receipt twice.
 */
#include "app/AppDelegate.h"
#include "data/player/TItem.h"
#include "desktop/phone/Phone.h"
#include "desktop/phone/Store.h"
#include "engine/SandboxedStage.h"
#include "engine/services/HttpClient.h"
#include "net/PlatformUtils.h"
#include "net/TitleApi.h"
#include "platform/ShopManager.h"
#include "server/LocalServer.h"

namespace {

using Scenes::ShopManager;

constexpr std::int64_t kThirtyCoins = 301;
constexpr std::int64_t kPaidCoin = 10002;

/// The wired game without its screens, logged in to the local server at every start.
class PurchaseTest : public SandboxedStage {
protected:
    PurchaseTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        server.start();
        const server::Credentials account = server.createReturningPlayer();
        // Sets the paid coins to 5, the number that the test expects before the receipt is
        // credited.
        server.arrange("item 10002 5");
        Network::PlatformUtils::getInstance()->saveUserKeyData(account.userId, account.password, account.birthday,
                                                               account.name);
    }

    void SetUp() override {
        SandboxedStage::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(std::filesystem::current_path());
        Util::Settings::current().settingsUrl = server.settingsUrl();
        desktop::Phone::install();
        AppDelegate::prepare();

        Network::TitleApi::getInstance()->getServerUrl(true);
        settle();
        Network::TitleApi::getInstance()->authLogin();
        settle();
        shop = add<ShopManager>();
    }

    /// Long enough for the first start, which fetches the master tables one by one.
    static void settle() {
        // An answer handled in a frame may send the next request, so waits and frames take turns.
        for (int step = 0; step < 100; ++step) {
            engine::HttpClient::getInstance()->waitUntilIdle();
            frame();
        }
    }

    static std::int64_t coins() { return DataBase::TItemDao::getInstance()->selectById(kPaidCoin).item_num; }

    server::LocalServer server{{.servedFolder = "served", .clock = [] { return Sandbox::kNow; }}};
    ShopManager* shop = nullptr;
};

TEST_F(PurchaseTest, AFailedDeliverySurvivesARestartAndIsCreditedOnce) {
    // The dropped delivery is what makes the game keep the receipt in its file.
    server.spoilNext("shop/android", "drop");
    shop->purchase(ShopManager::productIdOf(kThirtyCoins));
    settle();
    ASSERT_TRUE(scene->findByName("btnBuy"));
    tap(scene->findByName("btnBuy")->getWorldBox().center());
    settle();
    const std::string receiptFile = sandbox.read("vxidmks");
    EXPECT_EQ(receiptFile.find("reciept"), std::string::npos) << "the file is not scrambled";

    // The second time round it is as though the server's answer had been lost.
    for (const std::int64_t coinsAtLogin : {5, 35}) {
        // In the first round there are 5 coins at login, and 5 + 30 = 35 once the receipt is sent.
        // In the second there are 35 at login and still 35 afterwards, because this receipt has
        // already been credited.
        sandbox.write("vxidmks", receiptFile);
        restart();
        EXPECT_EQ(coins(), coinsAtLogin);
        ASSERT_TRUE(shop->isNotificationFromFile());
        shop->sendReciptFromFile();
        settle();

        EXPECT_EQ(coins(), 35);
        EXPECT_FALSE(shop->isNotificationFromFile());
        EXPECT_EQ(desktop::store::count(), 0);
    }
}

}  // namespace
