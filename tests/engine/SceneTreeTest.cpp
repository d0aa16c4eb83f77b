/*
 * Drives a live engine frame by frame and checks the rules of the scene tree: how long nodes live,
 * how children sort, when timers, actions and touches fire, and how scenes replace one another.
 * The cases share the Stage fixture, which supplies a running scene and the helpers that pass time
 * or tap. Callbacks append to a string, so one comparison checks both what ran and in which order.
 */
#include <climits>

#include "engine/Stage.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

using SceneTree = Stage;

/// Writes its life into a string.
class Diarist : public Scene {
public:
    Diarist(std::string& diary, std::string name) : diary_(diary) { setName(std::move(name)); }
    // The name is still readable here because the base class is destroyed after this body.
    ~Diarist() override { note("dies"); }
    void onEnter() override { Scene::onEnter(), note("enters"); }
    void onEnterTransitionDidFinish() override { Scene::onEnterTransitionDidFinish(), note("shown"); }

private:
    void note(const char* event) { diary_ += getName() + " " + event + "; "; }
    std::string& diary_;
};

TEST_F(SceneTree, RemovedNodeLivesToTheEndOfTheFrameAndOrphansItsChildren) {
    const WeakRef<Node> parent = add();
    const RefPtr<Node> child = makeRef<Node>();
    parent->addChild(child);
    frame();

    parent->removeFromParent();
    // A second removal in the same frame must change nothing: the parent lives, and keeps its
    // child, until the frame ends.
    parent->removeFromParent();
    EXPECT_EQ(child->getParent(), parent.get());
    frame();
    EXPECT_EQ(parent.get(), nullptr);
    EXPECT_EQ(child->getParent(), nullptr);
}

/// Tells what it still sees of its first child while it dies.
class Owner : public Node {
public:
    explicit Owner(std::string& last) : last_(last) {}
    // Takes the first child without checking that there is one, so the children must be released
    // after this body has run.
    ~Owner() override { last_ = getChildren().front()->getName(); }

private:
    std::string& last_;
};

TEST_F(SceneTree, AnOwnerDiesBeforeItsChildrenAndANewNodeOutlivesItsFrame) {
    std::string last;
    // Nothing owns this node after its creation, so it lasts just to the end of the frame.
    const WeakRef<Node> owner = create<Owner>(last);
    owner->addChild(create<Node>(), 0, "kitten");
    frame();
    EXPECT_FALSE(owner);
    EXPECT_EQ(last, "kitten");
}

TEST_F(SceneTree, ChildrenSortByZThenArrivalAndNamesAreFoundAnywhereBelow) {
    for (const auto& [name, z] : {std::pair("a", 0), {"b", -3}, {"c", INT_MAX}, {"d", 0}, {"e", INT_MIN}}) {
        scene->addChild(create<Node>(), z, name);
    }
    const auto order = [&] {
        std::string names;
        for (const auto& child : scene->getChildren()) names += child->getName();
        return names;
    };
    EXPECT_EQ(order(), "ebadc");
    // Setting the z it already has is no new arrival, so "a" stays before "d". "c" does move, and
    // lands behind "b", which was at -3 first.
    scene->getChildByName("a")->setLocalZOrder(0);
    scene->getChildByName("c")->setLocalZOrder(-3);
    EXPECT_EQ(order(), "ebcad");

    Node* hidden = scene->getChildByName("d");
    hidden->setVisible(false);
    hidden->addChild(create<Node>(), 0, "deep");
    EXPECT_EQ(scene->findByName("deep")->getParent(), hidden);
    EXPECT_EQ(scene->getChildByName("deep"), nullptr);
    EXPECT_EQ(scene->findByName(""), nullptr);
}

TEST_F(SceneTree, EveryKindOfCallbackMayRemoveItsOwnAncestorOrCleanUpItsScene) {
    const std::function<void(Node*, Callback<>)> ways[] = {
        [](Node* node, Callback<> f) { node->schedule("tick", 0.001f, f); },
        [](Node* node, Callback<> f) { node->scheduleOnce("tick", 0, f); },
        [](Node* node, Callback<> f) {
            // The first call removes or cleans up its own node, so the second must not run: one x
            // is expected, not two.
            node->runAction(act::sequence({act::call(f), act::call(f)}));
        },
        [](Node* node, Callback<> f) {
            node->runAction(act::repeatForever(act::spawn({act::call(f), act::call(f)})));
        },
        [](Node* node, Callback<> f) { node->addTouchListener({.onBegan = [f](auto&) { return f(), true; }}); },
    };
    for (const bool removes : {true, false}) {
        for (const auto& arm : ways) {
            const WeakRef<Node> parent = add();
            Node* node = create<Node>();
            parent->addChild(node);
            std::string calls;
            // The word is too long for the usual in-place string storage, so it lives on the heap.
            // Reading it after the removal or cleanup shows whether the callback was destroyed
            // while it was still running.
            arm(node, [&, node, removes, word = std::string(40, 'x')] {
                removes ? parent->removeFromParent() : scene->cleanup();
                node->setName(word);
                calls += word[0];
            });
            frame();
            tap({1, 1});
            run(0.1f);
            EXPECT_EQ(calls, "x");
            EXPECT_EQ(parent.get() == nullptr, removes);
            scene->removeAllChildren();
        }
    }
}

TEST_F(SceneTree, CallbackMayReplaceItselfAndWhileAliveDropsLateCalls) {
    std::string heard;
    Callback<> callback;
    // Calling an empty callback does nothing, where an empty std::function would throw.
    callback();
    // Installs its successor while it is still running, then reads its own capture, which must
    // have survived the assignment.
    callback = [&, word = std::string(40, 'a')] {
        callback = [&] { heard += "b"; };
        heard += word[0];
    };
    callback();
    callback();
    callback = whileAlive(create<Node>(), [&] { heard += "c"; });
    callback();
    frame();
    callback();
    EXPECT_EQ(heard, "abc");
}

TEST_F(SceneTree, TimersFireInStartOrderOncePerIntervalAndWaitForTheScene) {
    std::string heard;
    const RefPtr<Node> node = makeRef<Node>();
    node->schedule("a", 0.1f, [&] { heard += "replaced"; });
    node->scheduleOnce("b", 0.1f, [&] {
        heard += node->isScheduled("b") ? "still" : "b";
        node->scheduleOnce("b", 0.1f, [&] { heard += "B"; });
    });
    // Starting "a" again drops the first timer and queues the new one behind "b", hence "ba"
    // below.
    node->schedule("a", 0.1f, [&] { heard += "a"; });
    run(1);
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(node->isScheduled("b"));

    scene->addChild(node);
    run(0.1f);
    EXPECT_EQ(heard, "ba");
    // The 0.25 seconds hold two whole intervals of 0.1, so "a" fires twice; "B" was started after
    // it and follows.
    frame(60);  // A stall counts as a quarter of a second.
    EXPECT_EQ(heard, "baaaB");

    scene->cleanup();
    // A timer may hang on a plain address instead of a node. The cleanup stopped "a", yet new
    // timers run as usual.
    Scheduler::getInstance()->scheduleOnce(&heard, "c", 0.1f, [&] { heard += "c"; });
    node->scheduleOnce("d", 0.1f, [&] { heard += "d"; });
    run(1);
    EXPECT_EQ(heard, "baaaBcd");
}

TEST_F(SceneTree, ActionsCarryLeftOverTimeAndLandExactly) {
    const RefPtr<Node> node = add();
    int rounds = 0;
    node->runAction(act::sequence(
        {act::repeat(act::sequence({act::moveTo(0.1f, {10, 0}), act::call([&] { ++rounds, node->setPositionX(0); })}),
                     3),
         act::spawn({act::scaleTo(0.2f, 2, Ease::BounceOut), act::fadeOut(0.1f), act::rotateTo(0.2f, 90),
                     act::tintTo(0.2f, {255, 0, 0}, Ease::SineInOut)}),
         act::removeSelf()}));
    // Two rounds use 0.2 seconds and the other 0.05 is half of the third move: 5 of 10. The next
    // frame spends 0.05 on the rest of it and 0.2 on the spawn, so the removal falls in that same
    // frame.
    frame(0.25f);
    EXPECT_EQ(rounds, 2);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    frame(0.25f);
    EXPECT_EQ(node->getScaleY(), 2);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getColor(), (Color{255, 0, 0}));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneTree, TouchesGoInReverseDrawOrderUntilSwallowed) {
    std::string heard;
    const auto listen = [&](char name, int z, bool swallow) {
        Node* node = add();
        node->setLocalZOrder(z);
        node->addTouchListener({.onBegan = [](auto&) { return true; },
                                .onEnded = [&heard, name](auto&) { heard += name; },
                                .swallow = swallow});
        return node;
    };
    Node* low = listen('l', -5, false);
    listen('s', 0, true);
    listen('n', 0, false)->setVisible(false);
    listen('t', INT_MAX, false)->setScale(0);
    tap({1, 1});
    // The first tap goes t, n, s and stops there, as s swallows it. At z 0 the low node is now the
    // latest arrival, so the second tap goes t, l, n, s.
    low->setLocalZOrder(0);
    tap({1, 1});
    EXPECT_EQ(heard, "tnstlns");
}

TEST_F(SceneTree, FadeEntersFirstBlocksInputAndFreesTheOldSceneLast) {
    auto* director = Director::getInstance();
    std::string diary;
    director->replaceScene(create<Diarist>(diary, "A"));
    frame();
    Scene* next = create<Diarist>(diary, "B");
    next->addTouchListener({.onBegan = [&](auto&) { return diary += "touch; ", true; }});
    director->replaceScene(next, 1);
    EXPECT_EQ(director->getRunningScene()->getName(), "A");
    run(0.9f);
    tap({1, 1});
    EXPECT_EQ(director->getRunningScene(), next);
    run(0.2f);
    tap({1, 1});
    EXPECT_EQ(diary, "A enters; A shown; B enters; B shown; A dies; touch; ");

    diary.clear();
    director->replaceScene(create<Diarist>(diary, "C"), 1);
    run(0.2f);
    // D cuts in on C's fade. C dies without having been shown, while B is held until D is shown.
    director->replaceScene(create<Diarist>(diary, "D"), 1);
    run(1);
    EXPECT_EQ(diary, "C enters; D enters; C dies; D shown; B dies; ");
    // D still writes to the local diary when it dies, so it must go before this function returns;
    // TearDown would be too late.
    director->releaseScenes();
}

}  // namespace
}  // namespace engine
