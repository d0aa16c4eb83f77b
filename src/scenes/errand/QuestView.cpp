/*
 * Draws the errand map from the last list and opens the popups above it. Places are cleared first,
 * then areas are shown, and teams are put into the numbered slots of their area's place. When a
 * popup or the departure ends, or a team's time is up, updateView has a new list fetched, and its
 * arrival draws the map again. The visible shield button marks that an errand popup is open and
 * keeps another from opening.
 */
#include "scenes/errand/QuestView.h"

#include "data/master/MQuest.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupInitNaviNode.h"
#include "framework/widgets/ThumbManager.h"
#include "scenes/errand/PopupQuestListNode.h"
#include "scenes/errand/PopupQuestLockNode.h"
#include "scenes/errand/PopupQuestStatusNode.h"
#include "scenes/errand/QuestAnimNode.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

using namespace DataBase;

constexpr const char* kEventPlace = "placeNodeEvent";
constexpr int kSlotsPerPlace = 3;
constexpr const char* kReloadTimer = "updateView";
constexpr float kReloadDelay = 0.3f;
constexpr float kWatchInterval = 1;

MQuestArea areaRow(Id areaId) { return MQuestAreaDao::getInstance()->selectById(areaId); }

std::string areaImage(const MQuestArea& area) {
    return area.isEvent() ? "Img/Quest/img_area_event.png" : fmt::format("Img/Quest/img_area_{}.png", area.area_id);
}

// Only event areas come to an end, and the closing second itself still counts as open.
bool isOver(const MQuestArea& area) { return area.isEvent() && UtilTool::getTimestampSeconds() > area.close_at; }

// The slots must be hidden too, because takeSlot reads a visible slot as taken.
void resetPlace(Node* place) {
    if (!place) return;
    place->setVisible(false);
    forEachNumbered(place, "nodeCat", [](Node* slot, int) { slot->setVisible(false); });
}

void showPlace(Node* place, const MQuestArea& area, const std::string& image) {
    place->setVisible(true);
    UtilScene::setImg(place, "imgArea", image);
    UtilScene::setText(place, "txtArea", area.name);
}

/// The first slot that is free, or else the last.
int takeSlot(Node* place) {
    // The search ends at slot 3 at the latest. With 1 and 2 taken it returns 3, and it returns 3
    // again for any further team, which then replaces the one shown there. A slot that the place
    // does not have also ends it.
    for (int number = 1;; ++number) {
        Node* slot = find(place, fmt::format("nodeCat{}", number));
        if (slot && slot->isVisible() && number < kSlotsPerPlace) continue;
        if (slot) slot->setVisible(true);
        return number;
    }
}

void bounce(Node* place) {
    if (!place) return;
    // The last step goes back to scale 1, so the place regains its size after the squash and
    // stretch.
    place->runAction(
        act::sequence({act::scaleTo(0.1f, {1.0f, 1.3f}, Ease::BounceIn),
                       act::scaleTo(0.1f, {1.2f, 1.0f}, Ease::BounceIn), act::scaleTo(0.3f, 1.0f, Ease::BounceOut)}));
}

}  // namespace

void QuestView::setupViewInfo() {
    csbName = "Scene/Quest/QuestScene.csb";
    bgmName = Sound::BGM_EVENT;
}

void QuestView::initBtn() {
    bind("btnHome", &homeCallback);
    bind("btnEvent", &eventCallback);
}

void QuestView::initView() {
    if (csbName.empty()) BaseView::initView();
    Sound::SoundManager::getInstance()->playBGMFade(bgmName);

    // This runs again for each list that arrives. Without the reset, teams would move on to the
    // next slot at every reload, and places that are no longer listed would stay on the map.
    forEachNumbered(root(), "placeNode", [](Node* place, int) { resetPlace(place); });
    resetPlace(widget(kEventPlace));
    for (const QuestArea& area : listedAreas()) showArea(area);
    // Teams come after areas, because showing an area sets the place's picture and would cover the
    // one that showTeam chooses.
    for (const QuestTeam& team : listedTeams()) showTeam(team);
    showBanner();
    // With the shield hidden, popups can open. The scene relies on this when it opens an area
    // right after drawing the map.
    for (const char* name : {"btnShield", "tutorialDCursol", "tutorialDCursol2"}) setVisible(name, false);
    if (!UserData::getInstance()->isTutorial()) showGuideOnce(NaviType::Quest, owner());
}

Node* QuestView::placeOf(Id areaId) const {
    // Event areas all share one place, whatever their id. The scene may have no place for an area,
    // so callers have to check for null.
    return probe(root(), areaRow(areaId).isEvent() ? kEventPlace : fmt::format("placeNode{}", areaId));
}

void QuestView::showArea(const QuestArea& area) {
    Node* place = placeOf(area.areaId);
    if (!place) return;
    const MQuestArea row = areaRow(area.areaId);
    showPlace(place, row, area.openQuests.empty() ? "Img/Quest/img_area_locked.png" : areaImage(row));
    // A locked area gets its button as well, since a touch on it shows what opens it.
    bindButton(place, "btnPlace", [this, id = area.areaId] { touchArea(id); }, {.releaseTagTest = false});
}

void QuestView::showTeam(const QuestTeam& team) {
    // The list names only a team's errand, so the area is looked up through the errand's master
    // row.
    const MQuestArea area = areaRow(MQuestDao::getInstance()->selectById(team.questId).area_id);
    Node* place = placeOf(area.area_id);
    if (!place) return;
    // An event that is over is no longer listed, but its last teams are still to be collected.
    if (!place->isVisible()) showArea({area.area_id, {}});
    // Drawn once more because showArea gives an area without open errands the locked picture. One
    // that still has a team shows its own picture, or the closed one if its event is over.
    showPlace(place, area, isOver(area) ? "Img/Quest/img_area_event_closed.png" : areaImage(area));

    // The same number picks the alert, the button and the picture, so it is taken once per team.
    const std::string slot = std::to_string(takeSlot(place));
    showLooping(find(place, "iconAlert" + slot), team.isFinished(), kBadgeFile);
    bindButton(place, "btnCat" + slot, {&teamCallback, team.teamId}, {.releaseTagTest = false});
    if (!team.cats.empty()) {
        UtilScene::setImg(place, "imgCat" + slot,
                          ThumbManager::getCatThumbPath(team.cats.front(), ThumbnailCat::Plain));
    }
    watchTeam(team);
}

// It goes by the clock, which runs on in the background.
void QuestView::watchTeam(const QuestTeam& team) {
    const std::string key = fmt::format("updateTeam{}", team.teamId);
    // The timer from the last drawing holds an older copy of the team. It is dropped even when the
    // team is now finished and needs no new one.
    owner()->unschedule(key);
    if (team.isFinished()) return;
    // The timer checks its own copy of the team, whose end time is fixed, and asks for a new list
    // once that has passed. In the tutorial a team listed with time left never finishes by the
    // clock, so no reload comes from here.
    owner()->schedule(key, kWatchInterval, [this, team, key] {
        if (!team.isFinished()) return;
        owner()->unschedule(key);
        updateView();
    });
}

void QuestView::showBanner() {
    const std::string banner = UserData::getInstance()->isTutorial() ? "" : QuestModel::getBannerPath();
    // The button is shown only when there is a picture for it, and so not during the tutorial.
    setVisible("btnEvent", !banner.empty());
    if (!banner.empty()) UtilScene::setTexturesButton(root(), "btnEvent", banner);
}

void QuestView::touchArea(Id areaId) {
    // The event place goes by another name, and keeps still.
    bounce(probe(root(), fmt::format("placeNode{}", areaId)));
    // An open area leads to its errands unless three teams are already listed, which brings a
    // message instead. Anything else falls through to the popup about the area's first errand and
    // its condition.
    if (QuestModel::isOpenArea(areaId)) return QuestModel::isOverTeam() ? showOverTeamPopup() : areaCallback(areaId);

    auto* popup = PopupQuestLockNode::createNode();
    popup->showAreaCondition(MQuestDao::getInstance()->getFirstQuestByAreaId(areaId).quest_id, areaId,
                             areaRow(areaId).isEvent());
    owner()->addChild(popup, ZOrder::kMenuPopup);
}

void QuestView::showOverTeamPopup() { UtilScene::getInstance()->showMessagePopup("", Define::Quest::QUEST_OVER_TEAM); }

bool QuestView::isShielded() const {
    const Node* shield = widget("btnShield");
    // A missing shield counts as a raised one, so no errand popup opens without it.
    return !shield || shield->isVisible();
}

void QuestView::openPopup(BaseNode* popup, const char* name) {
    setVisible("btnShield", true);
    // This takes over the popup's closeCallback, so a caller that wants to hear of the end has to
    // use another one, as finishCallback and questStartCallback do. If the shield were not lowered
    // here, no further popup could open until the map is drawn again.
    popup->closeCallback = [this] { setVisible("btnShield", false); };
    owner()->addChild(popup, ZOrder::kMenuPopup, name);
    TutorialManager::enterNode(popup);
    TutorialManager::advance();
}

void QuestView::showPopupQuestList(Id areaId) {
    if (isShielded()) return;
    auto* popup = PopupQuestListNode::createNode();
    popup->questStartCallback = [this, popup] {
        popup->closePopup();
        questStartAnim();
    };
    popup->showQuestList(areaId);
    openPopup(popup, "popupQuestListNode");
}

void QuestView::showPopupQuestStatus(int teamId) {
    if (isShielded()) return;
    auto* popup = PopupQuestStatusNode::createNode();
    popup->finishCallback = [this] {
        updateView();
        TutorialManager::advance();
    };
    popup->showQuestStatus(teamId);
    openPopup(popup, "popupQuestStatusNode");
}

void QuestView::showPopupQuestResult(int teamId) {
    if (isShielded()) return;
    auto* popup = PopupQuestStatusNode::createNode();
    // Unlike the status popup, the result does not move the tutorial on when it closes.
    popup->finishCallback = [this] { updateView(); };
    popup->showQuestFinish(teamId);
    openPopup(popup, "popupQuestResultNode");
}

void QuestView::questStartAnim() {
    auto* animation = create<QuestAnimNode>();
    animation->endCallback = [this] {
        // The animation has replaced the map's music with its own jingle, so the music has to be
        // started again.
        Sound::SoundManager::getInstance()->playBGMFade(bgmName);
        TutorialManager::advance();
        updateView();
    };
    owner()->addChild(animation, ZOrder::kMenuPopup, "nodeQuestAnim");
    animation->questAnim();
}

// The errand API carries one request at a time, so the list waits for any that is under way.
void QuestView::updateView() {
    // The timer repeats, so a turn that finds the loading animation showing does nothing and the
    // next one looks again 0.3 seconds later. It is removed before the reload, so that the list is
    // asked for once.
    owner()->schedule(kReloadTimer, kReloadDelay, [this] {
        if (UtilScene::isLoadingAnim()) return;
        owner()->unschedule(kReloadTimer);
        reloadCallback();
    });
}

}  // namespace Scenes
