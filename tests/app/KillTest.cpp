// The game and its server are killed outright, again and again on one profile. MEWLARK_KILLS asks for a longer run.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "data/UserData.h"
#include "desktop/phone/Store.h"
#include "driver/Driver.h"
#include "driver/Saves.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "net/AppVersionApi.h"
#include "net/PlatformUtils.h"
#include "net/ShopApi.h"
#include "net/StoredKeys.h"
#include "net/TitleApi.h"
#include "platform/ShopManager.h"
#include "server/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using CommonData::UserData;
using drive::Driver;
using Network::PlatformUtils;
using Lines = std::set<std::string>;

/// Each life of the game is a process of its own: it logs in, is checked, and then works until it is killed.
class Killed : public testing::Test {
protected:
    struct Plan {
        /// Runs in every life before the login, and `check` after it.
        std::function<void()> launched = [] {};
        std::function<void()> check = [] {};
        /// One round of the work that is to be interrupted.
        std::function<void(Driver&)> work;
    };

    // Forks one life after another on the same profile and kills each but the last, which has to
    // log in, pass its checks and exit with 0. The child writes a byte into the pipe as each round
    // begins, and this is how the parent knows that the login is over and the work has started.
    void killAgainAndAgain(const Plan& plan) {
        constexpr int kTests = 3;
        const char* asked = std::getenv("MEWLARK_KILLS");
        // Rounds up, so that the three tests together reach the number asked for: 10 gives (10 +
        // 2) / 3 = 4 kills in each, and 5 lives.
        const int kills = asked ? (std::stoi(asked) + kTests - 1) / kTests : 2;
        std::random_device chance;
        std::chrono::duration<double> round{};

        for (int life = 0; life <= kills; ++life) {
            SCOPED_TRACE("life " + std::to_string(life));
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            // Whatever stdio still holds would otherwise be copied by the fork and printed twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) live(plan, life == 0, life == kills, ends[1]);
            // With the parent's copy of the writing end closed, a read returns 0 as soon as the
            // child is gone, instead of waiting forever.
            close(ends[1]);

            // The first round of the first life shows how long one takes on this machine.
            char mark = 0;
            const auto roundBegins = [&] { return read(ends[0], &mark, 1) == 1; };
            bool isWorking = roundBegins();
            if (life == 0) {
                const auto start = std::chrono::steady_clock::now();
                // The second mark means that the first round is finished, so the time between the
                // two is one round. The kill then falls into the second round or later; in the
                // other lives it is timed from the start of the first.
                isWorking = roundBegins();
                round = std::chrono::steady_clock::now() - start;
            }
            if (isWorking) {
                std::this_thread::sleep_for(round * std::uniform_real_distribution()(chance));
                kill(child, SIGKILL);
            }
            int status = 0;
            waitpid(child, &status, 0);
            close(ends[0]);
            // A child that exits by itself before the last life has failed a check, so there only
            // death by SIGKILL counts.
            ASSERT_TRUE(life == kills ? status == 0 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        }
    }

    /// Notes outlast the lives. A line is written in one piece, so that a kill cannot tear it.
    void note(const std::string& book, const std::string& line) const {
        std::ofstream(folder.path / book, std::ios::app) << line + "\n";
    }

    // The set keeps a line once however often it was noted, and in sorted order, which
    // set_symmetric_difference below requires.
    Lines notes(const std::string& book) const {
        std::ifstream file(folder.path / book);
        Lines lines;
        for (std::string line; std::getline(file, line);) lines.insert(line);
        return lines;
    }

    /// What the first life finds, every later one must find too.
    void expectAsAtFirst(const std::string& book, const Lines& found) const {
        if (notes(book).empty()) {
            for (const std::string& line : found) note(book, line);
        }
        std::vector<std::string> differences;
        std::ranges::set_symmetric_difference(notes(book), found, std::back_inserter(differences));
        EXPECT_EQ(differences, std::vector<std::string>{}) << book;
    }

    static void awaitAnswers(Driver& game) {
        EXPECT_TRUE(game.runUntil([] { return engine::HttpClient::getInstance()->isIdle(); }));
    }

    const drive::TemporaryFolder folder;
    const fs::path profile = folder.path / "profile";

private:
    [[noreturn]] void live(const Plan& plan, bool isFirst, bool isLast, int toKiller) {
        // A child must not live on if the test itself is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("TMPDIR", folder.path.c_str(), /*replace=*/1);
        try {
            // Only the first life asks for a returning player. The later ones start as New on the
            // same profile, and the notes on the account tell whether they come back to the first
            // one's.
            Driver game({.launch = {.profile = profile, .allAssets = true},
                         .player = isFirst ? drive::Player::Returning : drive::Player::New,
                         .stayOnTitle = true});
            // An arriving cat would send requests of its own.
            if (isFirst) game.server().arrange("empty-garden");
            engine::UserDefault::getInstance()->flush();
            plan.launched();
            game.login();
            awaitAnswers(game);

            expectAsAtFirst("account", {UserData::getInstance()->getUserId(), PlatformUtils::getInstance()->getUUID(),
                                        engine::UserDefault::getInstance()->getStringForKey(Network::kTransferIdKey)});
            // The mark goes out after the checks and before the work, so no kill falls into a
            // login. The last life checks and leaves without a round.
            plan.check();
            while (!isLast && !HasFailure() && write(toKiller, ".", 1) == 1) plan.work(game);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // std::exit leaves without unwinding, so the child neither returns into the test runner
        // nor destroys the fixture, whose folder the parent still needs.
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
};

TEST_F(Killed, DuringASaveTheDeviceKeepsItsAccountAndSettings) {
    const auto work = [this](Driver&) {
        auto* device = PlatformUtils::getInstance();
        for (int step = 1; step <= 10; ++step) {
            device->saveUserKeyData();
            device->saveUUID();
            device->saveTime();
            device->saveMasterVersion(device->getMasterVersion(), device->getMasterVersionNo());
            device->saveVolume();
            // The value flips between 1 and 0, so each flush has a change to write.
            engine::UserDefault::getInstance()->setIntegerForKey("sortE", step % 2);
            engine::UserDefault::getInstance()->flush();
        }
        for (const auto& file : fs::directory_iterator(profile)) {
            const std::string name = file.path().filename();
            EXPECT_TRUE(!name.starts_with("neko") || name.ends_with(".zip")) << name << " is left over";
        }
    };
    killAgainAndAgain({.work = work});
}

TEST_F(Killed, DuringADownloadTheNextStartCompletesIt) {
    const auto check = [this] {
        Lines files;
        for (const auto& file : fs::recursive_directory_iterator(profile)) {
            const std::string name = file.path().lexically_relative(profile);
            if (file.is_regular_file() && (name.starts_with("res/") || name.ends_with("_master"))) {
                // Name and size make one line, such as "res/a.png 120", so a file cut short shows
                // up as well as a missing one.
                files.insert(name + " " + std::to_string(file.file_size()));
            }
        }
        expectAsAtFirst("files", files);
    };
    // As though the server had published new masters and a new pack.
    const auto work = [this](Driver& game) {
        // Clears the known version and removes the files, so that the three requests below, each
        // awaited before the next, have them to fetch again. A kill between these steps leaves a
        // profile with part of its files.
        PlatformUtils::getInstance()->saveMasterVersion("", "");
        drive::forgetPack("res_story");
        fs::remove_all(profile / "res");
        for (const auto& file : fs::directory_iterator(profile)) {
            if (file.path().string().ends_with("_master")) fs::remove(file);
        }
        Network::TitleApi::getInstance()->sendCheckMaintenance();
        awaitAnswers(game);
        Network::AppVersionApi::getInstance()->getVersionResource();
        awaitAnswers(game);
        Network::AppVersionApi::getInstance()->downloadResource();
        awaitAnswers(game);
    };
    const auto launched = [this] {
        // The first check fills this book, so the pack is forgotten here in the first life alone.
        if (notes("files").empty()) drive::forgetPack("res_story");
    };
    killAgainAndAgain({.launched = launched, .check = check, .work = work});
}

TEST_F(Killed, DuringAPurchaseNoPaidCoinIsLostOrDoubled) {
    constexpr Id kThirtyPaidCoins = 301;
    constexpr Id kThousandFreeCoinsForTenPaid = 201;

    // A paid transaction lies in the store for some frames, or else until the next life, so none escapes the notes.
    const auto launched = [this] {
        const auto noteWhatIsPaid = [this] {
            for (int i = 0; i < desktop::store::count(); ++i) note("paid", desktop::store::at(i).receipt);
        };
        // Called once at the start for what the former life left in the store, and then by the
        // scheduler. A receipt noted many times still counts once, as notes() returns a set.
        noteWhatIsPaid();
        engine::Scheduler::getInstance()->schedule(this, "noteWhatIsPaid", 0, noteWhatIsPaid);
    };
    const auto check = [this] {
        const auto* user = UserData::getInstance();
        // Stays the same through a whole round: from 5 paid coins, a purchase gives 35 - 30 = 5,
        // and the exchange of 10 paid for 1000 free coins gives 25 + 1000 / 100 - 30 = 5. A lost
        // credit lowers it by 30 and a double one raises it by 30.
        const auto unearned = user->getTollCoin() + user->getFreeCoin() / 100 - 30 * std::ssize(notes("paid"));
        expectAsAtFirst("coins", {std::to_string(unearned)});
        EXPECT_EQ(desktop::store::count(), 0);
    };
    const auto work = [&](Driver& game) {
        auto* shop = engine::create<Scenes::ShopManager>();
        game.scene().addChild(shop);
        shop->purchase(Scenes::ShopManager::productIdOf(kThirtyPaidCoins));
        game.tap("PhoneStore/btnBuy");
        awaitAnswers(game);
        shop->removeFromParent();

        auto* api = Network::ShopApi::getInstance();
        api->setGoodsId(kThousandFreeCoinsForTenPaid);
        api->setPaymentType(Network::ShopApi::PaymentType::TollCoin);
        api->shopBuy();
        awaitAnswers(game);
        EXPECT_EQ(api->getResultCode(), Network::Success);
        check();
    };
    killAgainAndAgain({.launched = launched, .check = check, .work = work});
}

}  // namespace
