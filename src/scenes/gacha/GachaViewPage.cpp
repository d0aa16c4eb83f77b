// The part of the gacha's view that fills one page.

#include "framework/Prelude.h"
#include "framework/anim/SSCatNode.h"
#include "scenes/gacha/GachaView.h"
#include "scenes/gacha/PopupResultNode.h"

namespace Scenes {
namespace {

// Seven days in seconds, 604,800, to add to a start in Unix time.
constexpr int kTutorialPeriod = 7 * 24 * 60 * 60;

// In the tutorial the gacha's own dates are ignored, and the span runs for seven days from the
// time that getAddSecondUnixTime(0) gives.
std::string periodOf(const ValueMap& gacha) {
    const bool isTutorial = UserData::getInstance()->isTutorial();
    const double start = isTutorial ? UtilTool::getAddSecondUnixTime(0) : UtilTool::getDouble(gacha, "start_at");
    const double end = isTutorial ? start + kTutorialPeriod : UtilTool::getDouble(gacha, "end_at");
    // A start of 0 or less, or an end below 1, counts as no period, and the label gets an empty
    // text instead of dates around 1970.
    if (start <= 0 || end < 1) return "";
    return fmt::format("出現期間：{} 〜 {}", UtilTool::formatStrHHHHMMDDHHMM(start),
                       UtilTool::formatStrHHHHMMDDHHMM(end));
}

/// The thumbnails and skills of the series, and the favourite cat wearing it.
void showPickups(Node* page, const std::vector<GachaModel::Pickup>& pickups) {
    SSCatNode* cat = SSCatNode::createNode();
    cat->setName("sSCatNode");
    cat->createCat(UserData::getInstance()->getFavoriteCharId(), true);
    cat->setCatTouchEnable(false);
    cat->setShadowImg("Img/Common/default.png");
    for (const auto& [equip, skill] : pickups) {
        const int part = static_cast<int>(equip.type);
        // The page has one slot for each part; a piece for a part without one ends the row.
        Node* slot = probe(page, fmt::format("picupThumb{}", part));
        // Stopping here also leaves this piece and those after it off the cat, since setEquip
        // comes later in the same pass.
        if (!slot) break;
        slot->addChild(createPrizeThumb(equip.equip_id, "ノラフク詳細"));
        UtilScene::setText(page, fmt::format("lblSkillName{}", part), skill.name.empty() ? "なし" : skill.name);
        cat->setEquip(equip.type, equip.equip_id, equip.group_id);
    }
    UtilScene::addChildNode(page, "nodeCat", cat);

    // Without pickups the rarity picture is hidden and the method stops, as front() needs at least
    // one element. The cat is already on the page by then.
    UtilScene::setVisibleNode(page, "imgRarity", !pickups.empty());
    if (pickups.empty()) return;
    // The first pickup alone supplies the rarity, the picture and the series name for the whole
    // page.
    const DataBase::MEquip& first = pickups.front().first;
    UtilScene::setImg(page, "imgRarity", fmt::format("Img/Gacha/img_header_star{}.png", first.rarity));
    UtilScene::setImg(page, "imgAtk", fmt::format("Img/Gacha/img_total_sense_{}.png", first.group_id));
    UtilScene::setText(page, "lblSeries", first.group_name);
}

}  // namespace

// `index` is the gacha's place in the list. It names the page and travels with the buttons, so
// that playCallback can say which gacha was meant.
void GachaView::setupGachaDataView(Node* page, const ValueMap& gacha, int index) {
    const bool isTollCoin = GachaModel::isTollCoinGacha(gacha);
    page->setName(fmt::format("gachaDetail{}", index));
    UtilScene::setImg(page, "imgGachaBg",
                      isTollCoin ? "Img/Gacha/bg_gacha_koban.png" : "Img/Gacha/bg_gacha_jarashi.png");
    UtilScene::setText(page, "lblTitle", UtilTool::getString(gacha, "title"));
    UtilScene::setText(page, "lblGachaPoint", UtilTool::getString(gacha, "description"));
    UtilScene::setText(page, "lblPeriod", periodOf(gacha));
    UtilScene::setVisibleNode(page, "btnProbability", isTollCoin);
    bindButton(page, "btnProbability", &probabilityCallback);
    showPickups(page, GachaModel::getBoxListByPickupItem(gacha));
    setupFreeBadge(page, index);
    setupPlayButtons(page, gacha, index);
}

// The badge points from this page to the free gacha on another. With a free index of 2, pages 0
// and 1 keep it and page 2 drops it. A negative index or the tutorial removes it everywhere.
void GachaView::setupFreeBadge(Node* page, int index) {
    const int freeIndex = Network::GachaListApi::getInstance()->getDayFreeIndex();
    Node* badge = find(page, "freeBadgeNode");
    if (!badge) return;
    if (UserData::getInstance()->isTutorial() || freeIndex < 0 || freeIndex == index) return badge->removeFromParent();
    showLooping(badge, true, "Scene/Gacha/MouseButtonNode.csb");
    bindButton(page, "btnFreeGacha", &freeGachaCallback);
}

// Holders are numbered from 1 and payments from 0. With one payment and two holders, nodeCommit1
// gets payment 0 and nodeCommit2 is removed. The walk ends at the first number without a holder.
void GachaView::setupPlayButtons(Node* page, const ValueMap& gacha, int index) {
    const auto payments = std::ssize(UtilTool::getValueVector(gacha, "payment"));
    // Walked by hand, since the nodes that are not needed are removed on the way.
    for (int number = 1; Node* holder = probe(page, fmt::format("nodeCommit{}", number)); ++number) {
        if (payments < number) {
            holder->removeFromParent();
            continue;
        }
        // playCallback is looked up at the tap, so it may be assigned after the page has been
        // filled.
        bindButton(holder, "btn", [this, index, number] { playCallback(index, number - 1); });
        if (const auto offer = GachaModel::getOffer(gacha, number - 1)) offer->showOn(holder);
    }
}

}  // namespace Scenes
