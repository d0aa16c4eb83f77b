/*
 * Plays a team's departure over the errand's area picture and then removes itself. All cats move,
 * but only the last one drives the sequence: its user data event pauses everyone, and the end of
 * its motion ends the scene. The pause is left either by a timer or by the end of the cut-in that
 * a tap brings up, and both lead to goQuestAnim.
 */
#include "scenes/errand/QuestAnimNode.h"

#include "data/master/MQuest.h"
#include "framework/Prelude.h"
#include "framework/figure/CutinLayer.h"
#include "net/QuestApi.h"

namespace Scenes {
namespace {

using Network::QuestApi;
using Motion = SSCatView::AnimType;

// A cat's place in the team picks its motion. The lookup uses `at`, which throws for a fourth cat.
constexpr std::array kMotions{Motion::Departure1, Motion::Departure2, Motion::Departure3};
constexpr float kRevealDelay = 0.5f;
constexpr float kCheerSeconds = 1;
constexpr const char* kCheerTimer = "Cutin";

}  // namespace

void QuestAnimNode::questAnim() {
    const auto* api = QuestApi::getInstance();
    const Id area = DataBase::MQuestDao::getInstance()->selectById(api->getQuestId()).area_id;
    addChild(UtilScene::loadCSB("Scene/Quest/QuestAnimNode.csb"));
    UtilScene::setImg(this, "imgAnimBack", fmt::format("Img/Quest/{}.jpg", area));
    bindButton(this, "btnAnim", &animTapCallback_, {.sound = Sound::SE_NONE, .bounce = false});
    bindButton(this, "btnSkip", [this] { end(); });
    UtilScene::setVisibleNode(this, "btnSkip", !UserData::getInstance()->isTutorial());
    Sound::SoundManager::getInstance()->playBGMFade(Sound::JINGLE_QUEST_START_ANIM);

    for (const Id cat : api->getCharaIdList()) addCat(cat);
    // Without a cat no motion would ever report its end, and `back` below needs at least one.
    if (cats_.empty()) return end();
    cats_.back()->onUserData = [this](auto*, auto*) { holdCheer(); };
    cats_.back()->onAnimEnd = [this] { end(); };
}

void QuestAnimNode::addCat(Id catId) {
    const std::size_t index = cats_.size();
    SSCatNode* cat = cats_.emplace_back(SSCatNode::createNode());
    cat->setName(fmt::format("sSCatNode{}", index));
    cat->createCat(catId, true);
    cat->playAnim(kMotions.at(index), false);
    cat->setVisible(false);
    UtilScene::addChildNode(this, fmt::format("nodeAnimCat{}", index + 1), cat);
    // The motion is already running while the cat is hidden, so it appears half a second into its
    // walk.
    cat->scheduleOnce("questStartAnim", kRevealDelay, [cat] { cat->setVisible(true); });
}

void QuestAnimNode::holdCheer() {
    // Cleared first, so that a further event from the same motion cannot start a second pause.
    cats_.back()->onUserData = nullptr;
    for (const auto& cat : cats_) cat->animePause();
    animTapCallback_ = [this] { showCutin(); };
    scheduleOnce(kCheerTimer, kCheerSeconds, [this] { goQuestAnim(); });
}

void QuestAnimNode::showCutin() {
    // Tap and timer are both withdrawn, or the cats would walk on behind the cut-in.
    animTapCallback_ = nullptr;
    unschedule(kCheerTimer);

    auto* cutin = CutinLayer::createLayer();
    cutin->setName("CutinLayer");
    cutin->setup(QuestApi::getInstance()->getCharaIdList().front(), DataBase::CutInType::Quest);
    // The cut-in is added to the scene and not to this node, so it can still be running when a
    // skip has removed the node.
    cutin->onCutinEnd = whileAlive(this, [this] { goQuestAnim(); });
    addToScene(cutin, ZOrder::kMenuPopup);
}

void QuestAnimNode::goQuestAnim() {
    animTapCallback_ = nullptr;
    for (const auto& cat : cats_) cat->animeResume();
}

// It waits a frame, because the last cat reports its end from inside its own motion.
void QuestAnimNode::end() {
    scheduleOnce("end", 0, [this] {
        Sound::SoundManager::getInstance()->stopAllSE();
        endCallback();
        removeFromParent();
    });
}

}  // namespace Scenes
