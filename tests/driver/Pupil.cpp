#include "driver/Pupil.h"

#include <fmt/format.h>

#include <ostream>
#include <regex>
#include <set>

#include "desktop/InputTranslator.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "scenes/tutorial/Checkpoints.h"

namespace drive {

using namespace engine;
using CommonData::UserData;

namespace {

/// In seconds: how long a pupil looks at the screen between two decisions, and how long for a way on.
constexpr float kGlance = 0.3f;
constexpr float kLongestSearch = 60;
constexpr int kMostMovesAtACheckpoint = 400;
/// In frames.
constexpr int kLongestHammering = 120;
/// How far beyond a cursor's tip the finger lands.
constexpr float kBeyondTip = 8;
/// A pinch that takes the garden back from its closest zoom to its whole.
constexpr float kZoomOut = 1.0f / 3;

/// A finger's place, and the path of what lies there.
struct Move {
    std::string target;
    Vec2 at;
    bool rubs = false;

    bool operator==(const Move&) const = default;
};

int reached() { return UserData::getInstance()->getTutorialCheckPoint(); }

bool hasReached(int checkpoint) {
    if (reached() == UserData::kTutorialFinished) return true;
    // Until the login, the checkpoint is unknown and beyond all others.
    return checkpoint != UserData::kTutorialFinished && reached() >= checkpoint &&
           reached() < Scenes::Tutorial::kLastCheckpoint;
}

/// The path without the scene files in it.
std::string nameOf(const Node& node) {
    static const std::regex sceneFile("Scene/.*?\\.csb/");
    return std::regex_replace(pathOf(node), sceneFile, "");
}

/// Everything that a finger can reach and that reacts to it.
std::vector<Move> possibleMoves() {
    std::vector<Move> moves;
    for (Node* node : liveWidgets()) {
        if (!static_cast<Widget*>(node)->hasTouchEventListener()) continue;
        if (const Aim aim = aimAt(*node); aim.point) moves.push_back({nameOf(*node), *aim.point});
    }
    return moves;
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// Where the topmost cursor that nothing covers points.
std::optional<Move> pointedMove() {
    std::optional<Move> move;
    for (Node* hand : findShown("imgPointer")) {
        Node& tip = *hand->getParent();
        if (!aimAt(tip).point) continue;
        move = {nameOf(*tip.getParent()), tip.convertToWorldSpace({0, -kBeyondTip})};
        // A cursor that stands on the edge of what it points at reaches into it with the tip it draws.
        if (!isWithin(widgetAt(move->at), tip.getParent()->getParent()))
            move->at = hand->convertToWorldSpace({hand->getContentSize().width / 2, 0});
        move->rubs = move->target.find("/sSCatNode/") != std::string::npos;
    }
    return move;
}

std::optional<Move> shownMove() {
    if (Director::getInstance()->isInTransition()) return std::nullopt;
    if (const auto move = pointedMove()) return move;
    const auto moves = possibleMoves();
    return moves.size() == 1 ? std::optional(moves.front()) : std::nullopt;
}

class Lesson {
public:
    Lesson(Driver& driver, Pupil pupil, std::ostream& diary) : driver_(driver), pupil_(pupil), diary_(diary) {}

    void takeUntil(int checkpoint) {
        goal_ = checkpoint;
        while (!hasReached(checkpoint)) {
            if (std::exchange(checkpoint_, reached()) != reached()) moves_ = 0;
            if (moves_ > kMostMovesAtACheckpoint) giveUp("leads nowhere");
            if (searched_ > kLongestSearch) giveUp("shows no way on");
            glance();
        }
    }

private:
    /// A move is made only if it was on offer a glance earlier too, so that what slides in has come to rest.
    void glance() {
        const bool isObedient = pupil_ == Pupil::Obedient || pupil_ == Pupil::Photographer;
        if (pupil_ == Pupil::Restless && Random::between(0, 2) == 0) runMonkey(driver_, Random::between(1, 4));
        if (pupil_ == Pupil::Hasty) hammer();
        const auto before = shownMove();
        driver_.wait(kGlance);
        searched_ += kGlance;
        if (pupil_ == Pupil::Curious && stray()) return;
        if (const auto move = shownMove(); move && before && move->target == before->target) {
            make(*move);
        } else if (!isObedient && searched_ > kLongestSearch / 4) {
            findWayBack();
        }
    }

    /// Stops at the goal: what the hammer would open after it, such as the news on the download screen, is no part of
    /// the lesson.
    void hammer() {
        for (int frames = Random::between(0, kLongestHammering); frames > 0 && !hasReached(goal_); --frames) {
            const auto moves = possibleMoves();
            const Vec2 at = moves.empty() ? kMiddle : Random::pick(moves).at;
            events().touchBegan(0, at);
            driver_.frame();
            events().touchEnded(0, at);
        }
    }

    /// False when everything here has been tried.
    bool stray() {
        const auto shown = shownMove();
        const auto isNew = [&](const std::string& what) {
            return tried_.emplace(checkpoint_, shown ? shown->target : "", what).second;
        };
        if (isNew("back")) {
            diary_ << fmt::format("{:2} back\n", checkpoint_);
            driver_.back();
            return true;
        }
        const Node* right = shown ? widgetAt(shown->at) : nullptr;
        const std::string rightWidget = right ? nameOf(*right) : "";
        auto moves = possibleMoves();
        Random::shuffle(moves);
        for (const Move& move : moves) {
            if (move.target == rightWidget || !isNew(move.target)) continue;
            make(move, "strays to");
            return true;
        }
        return false;
    }

    /// What a detour has opened has no cursor. Or the cursor lies beyond the edge of a garden zoomed in, and spreading
    /// two fingers the other way brings it back.
    void findWayBack() {
        if (!findShown("imgPointer").empty() && !pointedMove()) {
            diary_ << fmt::format("{:2} zooms out\n", checkpoint_);
            desktop::pinch(kMiddle, kZoomOut);
            return;
        }
        const auto moves = possibleMoves();
        if (!moves.empty()) make(Random::pick(moves), "gropes for");
    }

    void make(const Move& move, std::string_view how = "taps") {
        ++moves_;
        searched_ = 0;
        diary_ << fmt::format("{:2} {} {}\n", checkpoint_, move.rubs ? "rubs" : how, move.target);
        if (pupil_ == Pupil::Photographer) driver_.shot(fmt::format("tutorial-{:02}-{:02}", checkpoint_, moves_));
        move.rubs ? driver_.rub("imgBgMohumohu") : driver_.tap(move.at);
    }

    [[noreturn]] void giveUp(std::string_view why) const {
        std::string text = fmt::format("checkpoint {} {}", checkpoint_, why);
        for (const Move& move : possibleMoves()) text += "\n  could tap " + move.target;
        throw std::runtime_error(text);
    }

    Driver& driver_;
    Pupil pupil_;
    std::ostream& diary_;
    int goal_ = 0;
    int checkpoint_ = 0;
    int moves_ = 0;
    float searched_ = 0;
    std::set<std::tuple<int, std::string, std::string>> tried_;
};

}  // namespace

void takeTutorial(Driver& driver, Pupil pupil, std::ostream& diary, int checkpoint) {
    Lesson(driver, pupil, diary).takeUntil(checkpoint);
}

}  // namespace drive
