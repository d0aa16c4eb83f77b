/*
 * Dresses a character's scene file with pictures for body, hair and face, and shows or hides its
 * marks. The node's setters write the wish into the model and then have the view redraw that part
 * from it. Where a picture is missing, the view tries a substitute and writes it back, so the
 * model may hold another costume or expression than the one asked for. `setup` has to come before
 * the other setters, as it loads the sprites that they work on.
 */
#include "framework/figure/StandCharaNode.h"

#include <cstdlib>

#include "data/player/TCharacter.h"
#include "engine/loader/SceneFile.h"
#include "engine/services/FileUtils.h"
#include "framework/Prelude.h"

namespace Scenes {
namespace {

// The marks that have a sprite. Another number is kept in the model's set but shows nothing.
constexpr std::pair<int, const char*> kEmotionMarks[] = {{1, "sweat"}, {2, "shy"}};
constexpr Id kFallbackHair = 1;

float scaleOf(CharaMode mode) {
    if (mode == CharaMode::Full) return 1;
    return mode == CharaMode::Medium ? 0.8f : 0.33f;
}

Id firstCostume(Id charId) { return DataBase::MCharacterDao::getInstance()->selectById(charId).costume_id; }

bool tryPicture(Node* sprite, Id charId, const std::string& name) {
    // Character 7 with the name "02_body" gives "Img/Cat/Human/07/base_02_body.png". The file is
    // looked for first, so a missing one leaves the sprite as it was and returns false, which sets
    // off the callers' fallbacks.
    const std::string path = fmt::format("Img/Cat/Human/{:02}/base_{}.png", charId, name);
    return FileUtils::getInstance()->isFileExist(path) && UtilScene::setImg(sprite, path);
}

}  // namespace

Id costumeOrUsual(Id charId, Id wanted) {
    if (wanted > 0) return wanted;
    const Id chosen = DataBase::TCharacterDao::getInstance()->selectById(charId).costume_id;
    return chosen > 0 ? chosen : firstCostume(charId);
}

void StandCharaView::initView() {
    // The id is not padded here, unlike in the picture paths: character 7 has
    // "StandChara7Node.csb" but the folder "07".
    const std::string file = fmt::format("Scene/Character/StandChara{}Node.csb", getModel()->charId);
    Node* figure = loadIntoOwner(file);
    if (!figure) return;
    figure->setScale(scaleOf(getModel()->mode));
    timeline_ = loadTimeline(file);
    // The timeline advances only while a node runs it as an action, so this has to precede `play`.
    figure->runAction(timeline_);
    setShadowVisible(false);
    if (auto* button = widget<Button>("btnChara")) {
        button->addTouchEventListener(whileAlive([this](auto&&, TouchEventType type) {
            if (type == TouchEventType::Ended) touchCallback();
        }));
    }
}

void StandCharaView::showClothes() {
    // The body goes first because its fallback changes the costume that the hair is then sought
    // for. If costume 9 has no body picture and the cat starts with 2, the model turns to 2 and
    // the hair tries "02_hair".
    dress("imgBody", "body", firstCostume(getModel()->charId));
    dress("hair", "hair", kFallbackHair);
}

void StandCharaView::dress(std::string_view sprite, std::string_view part, Id fallbackClothes) {
    StandCharaModel& model = *getModel();
    Node* target = widget(sprite);
    // Reads the costume from the model at each call, so the second call below tries the fallback.
    const auto wear = [&] { return tryPicture(target, model.charId, fmt::format("{:02}_{}", model.clothesId, part)); };
    if (!target || wear()) return;
    model.clothesId = fallbackClothes;
    wear();
}

void StandCharaView::showExpression() {
    forEachNumbered(root(), "face", [this](Node* sprite, int number) {
        // Sprites count from 1 and pictures from 0. For expression 4 the third sprite tries
        // "04_02", "04_00", then as expression 0 "00_02" and "00_00". The reset stays in the
        // model, so the sprites after it start from expression 0.
        if (tryFace(sprite, number - 1)) return;
        getModel()->expressionId = 0;
        tryFace(sprite, number - 1);
    });
}

bool StandCharaView::tryFace(Node* sprite, int index) const {
    const auto show = [&](int shown) {
        return tryPicture(sprite, getModel()->charId, fmt::format("{:02}_{:02}", getModel()->expressionId, shown));
    };
    return show(index) || show(0);
}

void StandCharaView::showEmotions() {
    for (const auto& [emotion, mark] : kEmotionMarks) setVisible(mark, getModel()->emotions.contains(emotion));
}

void StandCharaView::playAnimation(std::string_view name, bool loop) {
    if (!timeline_) return;
    if (name.empty()) timeline_->gotoFrameAndPause(0);
    // A name that the timeline lacks leaves the current animation running.
    if (timeline_->hasAnimation(name)) timeline_->play(name, loop);
}

void StandCharaView::setGrayout(bool gray) {
    for (const char* name : {"imgBody", "faceNode", "hair", "shy", "sweat"}) {
        if (Node* part = widget(name)) part->setColor(gray ? StandCharaNode::kGray : kWhite);
    }
}

void StandCharaView::setBtnEnable(bool enabled) {
    setEnabled("btnChara", enabled, false);
    UtilScene::setSwallowTouches(root(), "btnChara", enabled);
}

void StandCharaNode::setup(Id charId, Id clothesId, CharaMode mode) {
    // The view reads the id and the size while it loads, so both are set before `initView`.
    // Clothes, expression and marks come after it, when there are sprites to change.
    getModel()->charId = charId;
    getModel()->mode = mode;
    getView()->touchCallback = [this] { pressedNode(); };
    getView()->initView();
    setPlayEyeMotion(true);
    setClothes(clothesId);
    setExpression(0);
    removeAllEmotion();
}

void StandCharaNode::setup(Id charId, CharaMode mode) { setup(charId, firstCostume(charId), mode); }

void StandCharaNode::setupUser(Id charId, CharaMode mode) { setup(charId, costumeOrUsual(charId, 0), mode); }

void StandCharaNode::setClothes(Id clothesId) {
    getModel()->clothesId = clothesId;
    getView()->showClothes();
}

void StandCharaNode::setExpression(int expressionId) {
    getModel()->expressionId = expressionId;
    getView()->showExpression();
}

void StandCharaNode::setEmotion(int emotion) {
    if (emotion == 0) {
        getModel()->emotions.clear();
    } else {
        getModel()->emotions.insert(emotion);
    }
    getView()->showEmotions();
}

void StandCharaNode::setEmotions(std::string_view list) {
    removeAllEmotion();
    // Text that is no number reads as 0, and 0 clears what came before it: "1,0,2" ends with mark
    // 2 alone. An empty list leaves no marks.
    for (const std::string& number : UtilTool::split(list, ',')) setEmotion(std::atoi(number.c_str()));
}

void StandCharaNode::removeEmotion(int emotion) {
    getModel()->emotions.erase(emotion);
    getView()->showEmotions();
}

}  // namespace Scenes
