#include <gtest/gtest.h>

#include <algorithm>

#include "data/Csv.h"
#include "data/master/MMission.h"
#include "driver/Driver.h"
#include "engine/ui/ListView.h"
#include "framework/Prelude.h"
#include "server/LocalServer.h"

using namespace Scenes;

namespace {

struct MissionList : testing::Test {
    void open() {
        game.tap("btnMission");
        game.expect("list/#0/lbl1");
    }

    /// The row of the list that bears that title.
    const Node* row(std::string_view title) {
        for (const Widget* item : find<ListView>(&game.scene(), "list")->getItems()) {
            const auto* text = find<TextWidget>(item, "lbl1");
            if (text && text->getString() == title) return item;
        }
        return nullptr;
    }

    /// Brings the row of that title into the middle of the list and taps it.
    void tapRow(std::string_view title) {
        auto* list = find<ListView>(&game.scene(), "list");
        list->jumpToItem(list->getIndex(row(title)));
        game.tap(fmt::format("={}", title));
    }

    drive::Driver game{{.player = drive::Player::Returning}};
};

constexpr const char* kRowFile = "Scene/MissionOrder/MissonListItemNode.csb";

bool startsWith(const Node& node, std::string_view prefix) { return node.getName().starts_with(prefix); }

/// The box around the pictures that the node and its descendants draw.
Rect drawnBox(const Node& node) {
    Rect box;
    auto add = [&box](const Rect& more) {
        if (box.size == Size()) return void(box = more);
        const Vec2 low{std::min(box.minX(), more.minX()), std::min(box.minY(), more.minY())};
        const Vec2 high{std::max(box.maxX(), more.maxX()), std::max(box.maxY(), more.maxY())};
        box = {low, {high.x - low.x, high.y - low.y}};
    };
    if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ImageView*>(&node)) add(node.getWorldBox());
    for (const RefPtr<Node>& child : node.getChildren()) {
        if (child->isVisible()) add(drawnBox(*child));
    }
    return box;
}

/// The pictures (without text) and the texts that show the rewards of a row, from left to right.
std::vector<std::pair<Rect, std::string>> rewardsShown(const Node* row) {
    std::vector<std::pair<Rect, std::string>> shown;
    for (const RefPtr<Node>& part : find(row, "lbl1")->getParent()->getChildren()) {
        if (!part->isShown()) continue;
        if (startsWith(*part, "nodeItem2")) {
            for (const RefPtr<Node>& picture : part->getChildren()) shown.emplace_back(drawnBox(*picture), "");
        } else if (startsWith(*part, "lblRewardCount")) {
            shown.emplace_back(part->getWorldBox(), dynamic_cast<const TextWidget&>(*part).getString());
        } else if (startsWith(*part, "nodeClear")) {
            for (const RefPtr<Node>& each : part->getChildren()) {
                const auto* text = dynamic_cast<const TextWidget*>(each.get());
                shown.emplace_back(text ? each->getWorldBox() : drawnBox(*each), text ? text->getString() : "");
            }
        }
    }
    std::ranges::sort(shown, {}, [](const auto& each) { return each.first.minX(); });
    return shown;
}

/// How wide the text stands in a row of one reward that has room for it.
float fullWidth(const std::string& text) {
    auto* probe = find<TextWidget>(UtilScene::loadCSB(kRowFile), "lblRewardCount");
    probe->setString(text);
    probe->setTextAreaSize({});
    return probe->getContentSize().width;
}

bool inside(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains(inner.origin + Vec2{inner.size.width, inner.size.height});
}

}  // namespace

// Each reward of a row shows its picture and then its text, apart from the others, within the row and clear of
// the row's button, its text no smaller than three fifths of its size; a row of one reward keeps the place and width
// that its scene file gives the text.
TEST_F(MissionList, ShowsEveryRewardOfARowSideBySide) {
    // A field that opens along with coins: no mission of the game has such a pair yet.
    DataBase::MMissionRewardDao::getInstance()->resetEntities(DataBase::CsvReader(
        "mission_id,object_type,object_id,object_num\n"
        "1011,1,10001,300\n1011,3,2,2\n1021,1,5001,10\n1041,12,3,1\n1041,1,10001,500\n1051,1,10001,500\n1051,5,302,1"));
    game.server().arrange("mission 1011");
    open();
    const struct {
        const char* title;
        std::vector<std::string> texts;
    } cases[] = {{"ゴハンを作ろう", {"じゃらし300J", "ねこまんま×2"}},
                 {"にゃんプレを作ろう", {"じゃらし500J", "どんぐりのこま×1"}},
                 {"もふもふしよう", {"じゃらし500J", "あたらしい場所を解放"}},
                 {"ノラフクを強化しよう", {"もめんの糸×10"}}};
    for (const auto& [title, texts] : cases) {
        const Node* item = row(title);
        ASSERT_TRUE(item) << title;
        const auto shown = rewardsShown(item);
        ASSERT_EQ(shown.size(), 2 * texts.size()) << title;
        for (std::size_t place = 0; place < texts.size(); ++place) {
            EXPECT_EQ(shown[2 * place].second, "") << title << ": a picture before each text";
            EXPECT_EQ(shown[2 * place + 1].second, texts[place]) << title;
            EXPECT_GE(shown[2 * place + 1].first.size.width, 0.6f * fullWidth(texts[place])) << title << ": legible";
        }
        const Rect button = find(item, "btnCommit")->getWorldBox();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(inside(item->getWorldBox(), shown[i].first)) << title << " " << i;
            EXPECT_FALSE(shown[i].first.intersects(button)) << title << " " << i;
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i].first.intersects(shown[j].first)) << title << " " << i << " " << j;
            }
        }
    }

    const Node* fresh = UtilScene::loadCSB(kRowFile);
    const auto* one = find<TextWidget>(row("ノラフクを強化しよう"), "lblRewardCount");
    EXPECT_EQ(one->getPosition(), find(fresh, "lblRewardCount")->getPosition());
    EXPECT_EQ(one->getTextAreaSize(), find<TextWidget>(fresh, "lblRewardCount")->getTextAreaSize());
}

// Missions that no screen advances show no jump button in their detail. One of a kind that the game does not know
// keeps the scene file's button, which leads nowhere, even after a detail whose button led somewhere.
TEST_F(MissionList, ADetailLeadsOnlyWhereItsOwnMissionIsAdvanced) {
    using DataBase::ConditionType;
    auto* masters = DataBase::MMissionDao::getInstance();
    const auto becomes = [masters](Id id, ConditionType type) {
        DataBase::MMission mission = masters->selectById(id);
        mission.condition_type = type;
        masters->updateEntity(mission);
    };
    // The last three of the cases below, which the game's own missions lack.
    becomes(1051, ConditionType::GivePresent);
    becomes(1102, static_cast<ConditionType>(10));
    becomes(1021, ConditionType::None);
    open();

    // A shown button reads what the reward opens, if anything.
    const struct {
        const char* title;
        bool shown;
        const char* label = "";
    } cases[] = {
        {"3日目のごあいさつ", false},              // logging in
        {"もふもふしよう", false},                 // stroking
        {"にゃんプレを作ろう", false},             // giving presents
        {"かんぶつ屋の店番", true, "オツカイへ"},  // a kind that the game does not know, opening an errand
        {"ノラフクを強化しよう", true},            // no kind at all
    };
    for (const auto& [title, shown, label] : cases) {
        SCOPED_TRACE(title);
        tapRow("フクビキをひこう");
        game.expect("lblScene", "フクビキへ");
        game.back();
        game.expectNo("lblScene");

        tapRow(title);
        game.expect("lbl2");
        if (!shown) {
            game.expectNo("btnScene");
        } else {
            EXPECT_EQ(drive::textOf(*game.until("lblScene")), label);
            game.tap("btnScene");
            game.wait(1);
            EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), SceneId::HOME);
            game.expect("btnScene");
        }
        game.expect("PopupMissionOrderListNode");
        game.back();
        game.expectNo("lblScene");
    }
}
