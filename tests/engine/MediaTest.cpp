/*
 * Tests the web view against a real HTTP server and the video player against a real movie. A page
 * is written into the asset folder, served from a thread of its own and loaded over the loopback
 * address; the tests then read the laid-out parts back from the view and the outcome from a shared
 * list of events. Loads are asynchronous, so results are checked only after settle() has drained
 * the client. The video tests need no server and use the asset stage directly.
 */
#include <httplib.h>

#include "engine/AssetStage.h"
#include "engine/media/MovieFile.h"
#include "engine/media/VideoPlayer.h"
#include "engine/media/WebView.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

/// A web view of 220 by 200 in the window's corner, and a site that serves the test's folder.
class Web : public AssetStage {
protected:
    void SetUp() override {
        AssetStage::SetUp();
        server_.set_mount_point("/", folder);
        // Closes each connection after one request, so that no worker of the server waits on an
        // idle one.
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so any free port will do and the address is
        // already known here.
        site = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();

        view = add<WebView>();
        view->setAnchorPoint({});
        view->setContentSize({220, 200});
        view->onDidFinishLoading = [this](const std::string& url) { note("finished", url); };
        view->onDidFailLoading = [this](const std::string& url) { note("failed", url); };
    }

    void TearDown() override {
        // The stage goes first, while the server can still answer. The thread returns from
        // listen_after_bind() only after stop(), so join() must come last.
        AssetStage::TearDown();
        server_.stop();
        thread_.join();
    }

    // Cuts the address down to its path, so that expectations do not depend on the port. The url
    // must begin with site.
    void note(const std::string& event, const std::string& url) {
        events.push_back(event + " " + url.substr(site.size()));
    }

    // A frame may start further requests, such as those for a page's pictures, so this repeats
    // until the client is still idle after a frame. If it is idle at once, no frame runs.
    static void settle() {
        while (!HttpClient::getInstance()->isIdle()) {
            HttpClient::getInstance()->waitUntilIdle();
            frame();
        }
    }

    void open(const std::string& name, const std::string& body) {
        write(name, "<body style='margin: 0; font-size: 20px'>" + body);
        view->loadURL(site + "/" + name);
        settle();
    }

    // Picks the parts of one type, in order, from the view's first child, which holds the page's
    // content. The pointers own nothing.
    template <class T = Text>
    std::vector<T*> parts() const {
        std::vector<T*> found;
        for (const auto& part : view->getChildren().at(0)->getChildren()) {
            if (auto* wanted = dynamic_cast<T*>(part.get())) found.push_back(wanted);
        }
        return found;
    }

    Strings lines() const {
        Strings texts;
        for (const Text* text : parts()) texts.push_back(text->getString());
        return texts;
    }

    std::string site;
    WebView* view = nullptr;
    Strings events;

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST_F(Web, WrapsKanaButKeepsPunctuationOffTheStartOfALine) {
    open("a.html", "<title>だい</title><p>あいうえおかきくけこさしすせそたちつてとなに。<br>ぬね</p>");
    // At 20 pixels a character, 220 hold eleven. The second line stops at ten, because the full
    // stop would otherwise begin the third; it takes its neighbour down with it.
    EXPECT_EQ(lines(), (Strings{"あいうえおかきくけこさ", "しすせそたちつてとな", "に。", "ぬね"}));
    EXPECT_EQ(events, Strings{"finished /a.html"});
}

TEST_F(Web, FetchesPicturesBeforeItFinishesAndShrinksOrScrollsToHoldThem) {
    ASSERT_TRUE(Image(440, 1000, kBlack).save(folder + "/big.png"));
    view->setScalesPageToFit(true);
    open("news/a.html", "<div><img src='../big.png'></div><img src='absent.png'>");
    EXPECT_EQ(events, Strings{"finished /news/a.html"});
    // The absent picture leaves no widget and does not keep the page from finishing. The other is
    // halved from 440 by 1000 to fit the width of 220.
    ASSERT_EQ(parts<Widget>().size(), 1u);
    const Rect box = parts<Widget>()[0]->getWorldBox();
    EXPECT_EQ(box.size, Size(220, 500));
    EXPECT_NEAR(box.maxY(), 200, 1);
    EXPECT_GE(view->getInnerContainerSize().height, 500);
}

TEST_F(Web, FollowsLinksUnlessTheyAreRefusedOrInTheGamesScheme) {
    Strings calls;
    view->setJavascriptInterfaceScheme("game");
    view->onJSCallback = [&](const std::string& url) { calls.push_back(url); };
    view->onShouldStartLoading = [](const std::string& url) { return !url.ends_with("secret.html"); };
    write("b.html", "つぎ");
    write("secret.html", "ひみつ");
    open("a.html",
         "ただの字<br><a href='game://Open'>よぶ</a><br><a href='secret.html'>だめ</a><br><a "
         "href='b.html'><b>すすむ</b></a>");
    // The link to b.html comes last, so the other parts are tapped while the first page is still
    // the one wanted.
    for (const Text* text : parts()) tap(text->getWorldBox().center());
    settle();
    EXPECT_EQ(calls, Strings{"game://Open"});
    EXPECT_EQ(events, (Strings{"finished /a.html", "finished /b.html"}));
    EXPECT_EQ(lines(), Strings{"つぎ"});
}

TEST_F(Web, ReportsAFailureButNothingOfALoadThatWasDropped) {
    write("a.html", "あ");
    view->loadURL(site + "/a.html");
    view->loadURL(site + "/absent.html");
    settle();
    view->loadURL(site + "/a.html");
    view->stopLoading();
    settle();
    // The only reference ends with this statement, so the view is gone before its answer arrives.
    // It has no callbacks; what counts is that settling copes.
    makeRef<WebView>()->loadURL(site + "/a.html");
    settle();
    EXPECT_EQ(events, Strings{"failed /absent.html"});
}

constexpr const char* kMovie = "Movie/mewlark_mv.mp4";
using Video = AssetStage;
using Event = VideoPlayer::EventType;

TEST_F(Video, DecodesPicturesThatChangeAndSoundThatKeepsPace) {
    const auto movie = MovieFile::open(FileUtils::getInstance()->fullPathForFilename(kMovie));
    ASSERT_TRUE(movie);
    ASSERT_TRUE(movie->advanceTo(1.5));
    // The same moment again brings no new picture, hence false.
    EXPECT_FALSE(movie->advanceTo(1.5));
    const Image early = movie->getPicture();
    const Color lawn = early.at(early.width / 2, early.height * 2 / 3);
    EXPECT_GT(lawn.g, lawn.b + 30);
    EXPECT_TRUE(early.isOpaque());
    // Its width is no multiple of eight, and the last columns are drawn too.
    for (const int y : {0, early.height - 1}) EXPECT_NE(early.at(early.width - 1, y), Color{}) << y;
    ASSERT_TRUE(movie->advanceTo(2.5));
    EXPECT_TRUE(movie->getPicture().pixels != early.pixels);

    const auto sound = movie->readSoundUntil(3);
    // Samples of all channels lie in one array, so dividing by channels and rate gives seconds.
    EXPECT_NEAR(static_cast<double>(sound.size()) / MovieFile::kChannels / MovieFile::kSampleRate, 3, 0.1);
    EXPECT_GT(*std::max_element(sound.begin(), sound.end()), 3000);
}

TEST_F(Video, PausesStopsAndCompletesWithOneEventEach) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<Event> events;
    auto* player = add<VideoPlayer>();
    player->addEventListener([&](Event event) { events.push_back(event); });
    player->setFileName(kMovie);
    player->play();
    run(1);
    player->pause();
    // Far longer than the film has left, yet no Completed may come while it is paused.
    run(30);
    player->stop();
    // A second stop must add no event.
    player->stop();
    player->play();
    run(15);
    EXPECT_TRUE(player->isPlaying());
    run(15);
    EXPECT_EQ(events, (std::vector{Event::Playing, Event::Paused, Event::Stopped, Event::Playing, Event::Completed}));

    write("broken.mp4", "no movie");
    player->setFileName("broken.mp4");
    // An unreadable film must still complete, or whoever waits for its end would hang. The
    // listener removes the player during its own event, so the pointer is not used after the
    // frame.
    player->addEventListener([&](Event event) {
        if (event == Event::Completed) player->removeFromParent();
    });
    player->play();
    frame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(complaints, "broken.mp4\n");
}

}  // namespace
}  // namespace engine
