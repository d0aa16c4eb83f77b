#include <optional>

#include "engine/Stage.h"
#include "platform/OwnOverlay.h"

namespace platform {
namespace {

class OwnOverlayTest : public engine::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        GameHooks::getInstance()->showLoading = [this](bool up) { overlay = up; };
    }

    void restart() {
        TearDown();
        SetUp();
    }

    bool overlay = false;
};

// A flow that ends while it holds its overlay takes it down; one that has handed it over, or whose scene no longer
// runs, leaves the overlay that shows then to whoever put it up.
TEST_F(OwnOverlayTest, GoesDownWithItsFlowOnlyWhileItIsItsOwnOnItsScene) {
    const struct {
        const char* name;
        void (*between)(OwnOverlay&);
        bool staysUp;
    } cases[] = {
        {"held", [](OwnOverlay&) {}, false},
        {"handed over", [](OwnOverlay& own) { own.handOver(); }, true},
        {"after another scene has come, with an overlay of its own",
         [](OwnOverlay&) {
             engine::Director::getInstance()->replaceScene(engine::create<engine::Scene>(), 0);
             frame();
             GameHooks::getInstance()->showLoading(true);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The scene where it went up is kept alive, so that only the running scene tells the two apart.
        const engine::RefPtr<engine::Scene> first = scene;
        std::optional<OwnOverlay> own;
        own.emplace().show();
        ASSERT_TRUE(overlay);
        c.between(*own);
        own.reset();
        EXPECT_EQ(overlay, c.staysUp);
    }
}

}  // namespace
}  // namespace platform
