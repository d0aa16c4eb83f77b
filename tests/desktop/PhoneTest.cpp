/*
 * Plays purchases, videos, posts and notifications through the platform bridges on the simulated
 * phone and checks what is stored, delivered and reported. The hooks put save files into the
 * sandbox and collect each receipt in `deliveries` with its `accept` callback, so a test decides
 * when the server answers. Calling `accept` drops the transaction from the store and lets the shop
 * deliver the next receipt. A restart removes the shop but keeps the store and the receipt file,
 * from which a new shop carries on.
 */
#include "desktop/phone/Phone.h"

#include "desktop/phone/Store.h"
#include "engine/SandboxedStage.h"
#include "platform/FacebookInterface.h"
#include "platform/LocalNotification.h"
#include "platform/PhotoInterface.h"
#include "platform/ShopManager.h"
#include "platform/TapjoyInterface.h"
#include "platform/Twitter.h"
#include "util/JsonConverter.h"

namespace desktop {
namespace {

using Scenes::ShopManager;
using Texts = std::vector<std::string>;

/// The real bridges and the desktop's phone, with a server that answers when the test says so.
class PhoneTest : public SandboxedStage {
protected:
    struct Delivery {
        std::int64_t goodsId;
        std::string receipt;
        engine::Callback<> accept;
    };

    void SetUp() override {
        SandboxedStage::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(std::filesystem::current_path());
        Phone::install();

        auto& hooks = *platform::GameHooks::getInstance();
        hooks.readSaveFile = [](const std::string& path) {
            return engine::FileUtils::getInstance()->read(path).value_or("");
        };
        hooks.writeSaveFile = [](const std::string& path, const std::string& text) {
            engine::FileUtils::write(path, text);
        };
        hooks.deliverReceipt = [this](std::int64_t goodsId, const platform::Receipt& receipt,
                                      engine::Callback<> accept) {
            deliveries.push_back({goodsId, receipt.text, accept});
        };
    }

    // The time before the tap lets the dialog appear, the time after it lets the answer arrive. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void press(const std::string& name) {
        run(0.3f);
        const engine::Node* button = scene->findByName(name);
        ASSERT_TRUE(button) << name;
        tap(button->getWorldBox().center());
        run(0.3f);
    }

    // Calls a copy of the callback, because accepting one receipt can deliver the next: that
    // appends to `deliveries`, and a reallocation would destroy the stored callback while it runs.
    void accept(std::size_t index) { engine::Callback<>(deliveries.at(index).accept)(); }

    /// A shop made after a restart, which finds the receipts in the file and starts to deliver them.
    ShopManager* deliverFromFile(int& completions) {
        // Drops the deliveries from before the restart, so index 0 is the first one this shop
        // makes.
        deliveries.clear();
        auto* shop = add<ShopManager>();
        shop->completeCallback = [&completions] { ++completions; };
        EXPECT_TRUE(shop->isNotificationFromFile());
        shop->sendReciptFromFile();
        return shop;
    }

    Texts contentsOf(const std::string& phoneFolder) const {
        Texts contents;
        for (const auto& file : std::filesystem::directory_iterator(sandbox.path("phone/" + phoneFolder))) {
            contents.push_back(*engine::FileUtils::getInstance()->read(file.path().string()));
        }
        // The order of a directory iterator is unspecified, so sorting makes the contents
        // comparable.
        std::sort(contents.begin(), contents.end());
        return contents;
    }

    std::vector<Delivery> deliveries;
};

TEST_F(PhoneTest, UndeliveredPurchasesSurviveARestartAndGoOneByOne) {
    auto* shop = add<ShopManager>();
    // Item 32 is bought before 31, yet 31 is delivered first after the restart. The store keeps
    // the order of purchase, so the receipt being delivered is not the first transaction there,
    // and dropping that one by position would lose 32.
    for (const auto& [goodsId, button] :
         {std::pair(32, "btnBuy"), std::pair(33, "btnCancel"), std::pair(31, "btnBuy")}) {
        shop->purchase(ShopManager::productIdOf(goodsId));
        press(button);
    }
    ASSERT_EQ(store::count(), 2);
    EXPECT_EQ(store::at(0).productId, "com.example.mewlark.uc.item32");
    const std::string receiptOf32 = store::at(0).receipt;

    restart();
    accept(0);  // an answer for a shop that is no more
    int completions = 0;
    shop = deliverFromFile(completions);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].goodsId, 31);

    accept(0);
    EXPECT_EQ(store::at(0).receipt, receiptOf32) << "the wrong transaction was dropped";
    EXPECT_EQ(deliveries.at(1).receipt, receiptOf32);
    EXPECT_EQ(completions, 0);

    accept(1);
    // Answering the same delivery twice must neither complete again nor deliver anything more.
    accept(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(store::count(), 0);
    EXPECT_FALSE(shop->isNotificationFromFile());
}

TEST_F(PhoneTest, ASecondPurchaseOfTheSameProductIsDeliveredInItsTurn) {
    const std::string productId = ShopManager::productIdOf(31);
    add<ShopManager>()->purchase(productId);
    press("btnBuy");

    // Paid while no shop was listening, so the file knows only the first purchase.
    restart();
    store::offer(productId);
    press("btnBuy");
    const std::string laterReceipt = store::at(1).receipt;

    auto* shop = add<ShopManager>();
    ASSERT_TRUE(shop->isNotificationFromFile());
    shop->sendReciptFromFile();
    // Index 0 is the delivery from before the restart and 1 the one from the file. Accepting 1
    // must drop only the first transaction, though both have the same product id, and then deliver
    // the later receipt as index 2.
    accept(1);
    ASSERT_EQ(store::count(), 1);
    EXPECT_EQ(store::at(0).receipt, laterReceipt);
    EXPECT_EQ(deliveries.at(2).receipt, laterReceipt);

    ShopManager::deleteReciptFile();
    // Saving after the deletion must not write the receipt back from memory.
    ShopManager::saveFile();
    EXPECT_FALSE(shop->isNotificationFromFile()) << "a deleted receipt has come back";
}

TEST_F(PhoneTest, EveryPurchaseOfAProductKeepsItsOwnReceiptUntilDelivered) {
    auto* shop = add<ShopManager>();
    for (int purchase = 0; purchase < 2; ++purchase) {
        shop->purchase(ShopManager::productIdOf(31));
        press("btnBuy");
    }
    ASSERT_EQ(store::count(), 2);
    // Both purchases have the same product id, so the second needs a key of its own or it would
    // overwrite the first receipt.
    const engine::ValueMap file = Util::JsonConverter::dictionaryFrom(ShopManager::getRemainReciept());
    ASSERT_EQ(file.size(), 2u);
    EXPECT_TRUE(file.contains(ShopManager::productIdOf(31))) << "the first keeps the key that the product id is";

    restart();
    int completions = 0;
    shop = deliverFromFile(completions);
    accept(0);
    accept(1);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].goodsId, 31);
    EXPECT_EQ(deliveries[1].goodsId, 31);
    EXPECT_NE(deliveries[0].receipt, deliveries[1].receipt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(store::count(), 0);
    EXPECT_FALSE(shop->isNotificationFromFile());
}

TEST_F(PhoneTest, OnlyAVideoWatchedToTheEndPays) {
    auto* tapjoy = TapjoyInterface::getInstance();
    tapjoy->initTapjoy();
    run(0.1f);

    int rewards = 0;
    for (const bool patient : {false, true}) {
        tapjoy->videoCompleteCallback = [&] { ++rewards; };
        tapjoy->showVideoAction();
        if (!patient) press("btnCancel");
        run(4);
        // `patient` compares as 0 or 1: the cancelled video pays nothing even after the 4 seconds
        // that suffice for the second, which is left to run to its end.
        EXPECT_EQ(rewards, patient);
        EXPECT_FALSE(scene->findByName("PhoneVideo"));
    }
}

TEST_F(PhoneTest, PhotosAndPostsBecomeFilesAndReportWhatHappened) {
    sandbox.write("shot.jpg", "pixels");
    std::vector<int> results;
    PhotoInterface::getInstance()->completeCallback = [&](int result) { results.push_back(result); };
    FacebookInterface::getInstance()->completeCallback = [&](int result) { results.push_back(10 + result); };

    for (const char* name : {"shot.jpg", "missing.jpg", "shot.jpg"}) {
        PhotoInterface::getInstance()->saveImageToPhotosAlbum(sandbox.path(name));
    }
    FacebookInterface::getInstance()->sendMessageWithImage(sandbox.path("shot.jpg"), "みて");
    Share::Twitter::requestPostImage("ねこ", sandbox.path("shot.jpg"));
    frame();

    // Photo results are 1 for saved and 0 for the missing file; the post reports 1, shifted to 11
    // to tell it apart. Saving the same shot twice leaves two files in the album.
    EXPECT_EQ(results, (std::vector{1, 0, 1, 11}));
    EXPECT_EQ(contentsOf("album"), (Texts{"pixels", "pixels"}));
    EXPECT_EQ(contentsOf("posts/facebook"), (Texts{"pixels", "みて"}));
    EXPECT_EQ(contentsOf("posts/twitter"), (Texts{"pixels", "ねこ"}));
}

TEST_F(PhoneTest, ANotificationReplacesTheOneWithItsId) {
    LocalNotification::show("first", 60, LocalNotification::kFoodId);
    LocalNotification::show("second", 90, LocalNotification::kFoodId);
    LocalNotification::show("errand", 90, LocalNotification::kQuestId);
    LocalNotification::cancel(LocalNotification::kQuestId);

    const auto& pending = Phone::current()->notifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.at(LocalNotification::kFoodId).text, "second");
}

TEST_F(PhoneTest, OnlyTheLatestCallsAreKept) {
    // Enough calls to overflow the log more than once. With a limit of 10 there would be 21 calls
    // with ids 0 to 20, of which 11 to 20 stay, so the oldest kept is 21 - 10 = 11.
    const int calls = static_cast<int>(Phone::kKeptCalls) * 2 + 1;
    for (int id = 0; id < calls; ++id) LocalNotification::cancel(id);

    const auto kept = Phone::current()->callsOf("cancelLocalNotification");
    ASSERT_EQ(kept.size(), Phone::kKeptCalls);
    EXPECT_EQ(kept.front().arguments, std::vector<engine::JavaValue>{calls - static_cast<int>(Phone::kKeptCalls)});
    EXPECT_EQ(kept.back().arguments, std::vector<engine::JavaValue>{calls - 1});
}

}  // namespace
}  // namespace desktop
