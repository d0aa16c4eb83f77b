/*
 * Plays a story one row at a time. loadStoryScript has the model load a row, sets sound, cast,
 * background and message, and starts the opening effect. When that ends, or none was started,
 * endInEffect shows the line and opens tapOk_, the gate for player input. A tap closes the gate
 * and runs the closing effect, after which endOutEffect loads the next row, and so on until the
 * model reports the end of the script.
 */
#include "scenes/story/StoryView.h"

#include <algorithm>
#include <cstdlib>

#include "framework/anim/SSEffectNode.h"
#include "framework/figure/Lines.h"
#include "framework/figure/StandCharaNode.h"

namespace Scenes {
namespace {

using DataBase::StoryCharacter;
using PosType = StoryModel::PosType;

constexpr const char* kCharacterFile = "Scene/Story/Effect/CharacterNode.csb";
constexpr const char* kFadeFile = "Scene/Story/Effect/FadeNode.csb";
constexpr const char* kFrameFile = "Scene/Story/Effect/FrameNode.csb";
constexpr const char* kBgFile = "Scene/Story/Effect/BgNode.csb";

// Rows store these as plain numbers from 1, so the order here must match the data; 0 or an unknown
// number means no effect.
enum class InEffect { FadeBlack = 1, FadeWhite, ShakeFrame, ShakeBg, Memory, Particles, FadeToMemory };
enum class OutEffect { FadeBlack = 1, FadeWhite, Particles };

// By position, from 1.
constexpr const char* kSlots[] = {"nodeCharaR", "nodeCharaC", "nodeCharaL"};
// Focused slots count down from here in their listed order, and slots without focus get 0, so the
// focused ones stand in front.
constexpr int kFirstFocusZ = 100;

// By char_condition_type, from 1. These play on every row that asks for them.
constexpr const char* kMotions[] = {"jump", "moveRight", "moveLeft", "vive", "sceneOutLeft", "sceneOutRight"};
constexpr int kCloseUp = 7;

// ShakeFrame is left out because it moves the message frame itself, which has to be visible.
bool hidesTheLine(InEffect effect) {
    return effect == InEffect::FadeBlack || effect == InEffect::FadeWhite || effect == InEffect::Particles ||
           effect == InEffect::FadeToMemory;
}

/// Empty when the character stays as it is.
std::string motionOf(const StoryCharacter& now, const StoryCharacter& before) {
    const int type = now.char_condition_type;
    // Type 2 gives kMotions[1], moveRight, even if the row before had 2 as well.
    if (type >= 1 && type <= std::ssize(kMotions)) return kMotions[type - 1];
    // Types outside 1 to 6 are states rather than moves: 7 after 7 keeps the close-up, while 0
    // after 7 goes on to idle.
    if (type == before.char_condition_type) return {};
    if (type != kCloseUp) return "idle";
    return now.char_id == 5 || now.char_id == 8 ? fmt::format("scaleUp_Char{}", now.char_id) : "scaleUp";
}

void setCharaEffect(Node* holder, const StoryCharacter& now, const StoryCharacter& before) {
    const std::string motion = motionOf(now, before);
    if (!motion.empty()) UtilScene::playAnimationName(holder, kCharacterFile, motion, false);
}

/// The slot's holder of that name, which takes the place of any other.
Node* holderIn(Node& slot, const std::string& name) {
    // The same character in the next row keeps its node, and with it the figure already built.
    if (Node* holder = slot.getChildByName(name)) return holder;
    slot.removeAllChildren();
    Node* holder = UtilScene::loadCSB(kCharacterFile);
    slot.addChild(holder, 0, name);
    return holder;
}

void showPicture(Node* holder, const StoryCharacter& character, bool focus) {
    UtilScene::setImg(holder, "img", character.img);
    UtilScene::setImgColor(holder, "img", focus ? kWhite : StandCharaNode::kGray);
}

void showFigure(Node* holder, const StoryCharacter& character, bool focus) {
    // The holder's name contains the character id, so a figure found here is of the right
    // character and setup need not run again.
    auto* figure = probe<StandCharaNode>(holder, "StandCharaNode");
    if (!figure) {
        figure = StandCharaNode::createNode();
        figure->setName("StandCharaNode");
        figure->setup(character.char_id, CharaMode::Full);
        figure->setBtnEnable(false);
        UtilScene::addChildNode(holder, "CharaNode", figure);
    }
    figure->setEmotions(character.emotion_id);
    if (const Id costume = costumeOrUsual(character.char_id, character.costume_id); costume > 0) {
        figure->setClothes(costume);
    }
    figure->setExpression(character.expression_id);
    figure->setGrayout(!focus);
}

}  // namespace

void StoryView::initView() {
    loadIntoOwner("Scene/Story/StoryScene.csb");
    showLooping(widget("NextBtnNode"), true, "Scene/Common/NextBtnNode.csb");
    initBtn();
}

void StoryView::initBtn() {
    bind("btnAll", &nextCallback, {.sound = Sound::SE_NONE, .bounce = false});
    bind("btnSkip", &skipCallback, {.sound = Sound::SE_NONE});
    bind("btnHide", &hideCallback, {.sound = Sound::SE_NONE});
    bind("btnAuto", &autoCallback, {.sound = Sound::SE_NONE});
    for (const char* button : {"btnSkip", "btnHide"}) setVisible(button, !UserData::getInstance()->isTutorial());
    setVisible("btnAuto", false);
}

void StoryView::pressedAll() {
    if (!tapOk_) return;
    // After hideFrame the first tap just brings the text back; the row stays until the next tap.
    if (Node* text = widget("textNode"); text && !text->isVisible()) {
        text->setVisible(true);
        return;
    }
    // Cleared before the effect starts, so further taps cannot load a second row meanwhile.
    tapOk_ = false;
    ButtonTouchHandler::bounce(widget("NextBtnNode"));
    if (!playOutEffect()) endOutEffect();
}

// Runs after the closing effect, or straight from pressedAll when there is none. The background
// goes first; setBackgroundImage shows it again if the next row has one.
void StoryView::endOutEffect() {
    setVisible("imgBg", false);
    loadStoryScript();
}

void StoryView::pressedSkip() {
    // Reading and clearing in one step lets a single press through. The closing effect is passed
    // over.
    if (!std::exchange(tapOk_, false)) return;
    getModel()->setSkip(true);
    loadStoryScript();
}

void StoryView::hideFrame() {
    if (tapOk_) setVisible("textNode", false);
}

void StoryView::loadStoryScript() {
    getModel()->loadScript();
    if (getModel()->getScriptEnd()) {
        endCallback();
        return;
    }
    playSounds();
    showCast();
    setBackgroundImage();
    // Comes before the effect, so that a fade does not open on the previous row's line.
    showMessage(false);
    // Without an effect nothing else would call endInEffect, and taps would stay shut out.
    if (!playInEffect()) endInEffect();
}

void StoryView::playSounds() const {
    auto* sound = Sound::SoundManager::getInstance();
    // Music does not carry on by itself: a row without a positive id fades it out. Id 3 gives
    // bgm03.
    if (row().sound_bgm_id > 0) {
        sound->playBGMFade(fmt::format("{}/bgm{:02}", Sound::BGM_PATH, row().sound_bgm_id));
    } else {
        sound->stopBGMFade();
    }
    if (row().sound_se_id > 0) sound->playSE(fmt::format("{}/se{:02}", Sound::SE_PATH, row().sound_se_id));
}

void StoryView::playStoryVoice() const {
    Sound::SoundManager::getInstance()->stopAllSEVoice();
    speakLine(row().sound_voice_id);
}

void StoryView::showCast() {
    const std::vector<std::string> focused = UtilTool::split(row().focus_pos, ',');
    for (const PosType position : {PosType::Right, PosType::Center, PosType::Left}) {
        const auto listed = std::find_if(focused.begin(), focused.end(), [position](const std::string& number) {
            return std::atoi(number.c_str()) == static_cast<int>(position);
        });
        const bool focus = listed != focused.end();
        // With focus_pos "2,1" position 2 gets 100, position 1 gets 99 and position 3 gets 0.
        setDispCharacter(position, focus, focus ? kFirstFocusZ - static_cast<int>(listed - focused.begin()) : 0);
    }
}

void StoryView::setDispCharacter(PosType position, bool focus, int z) {
    const int number = static_cast<int>(position);
    const StoryCharacter& character = getModel()->getRecordStandCharacter(position);
    const bool isFigure = character.char_id > 0;
    Node* slot = widget(kSlots[number - 1]);
    if (!slot) return;
    slot->setLocalZOrder(z);
    slot->setVisible(isFigure || !character.img.empty());
    // A hidden slot keeps its holder, so the same character can come back without being built
    // anew.
    if (!slot->isVisible()) return;

    // Character 5 at position 2 is named 2_5; a picture has its image name in place of the id.
    Node* holder =
        holderIn(*slot, fmt::format("{}_{}", number, isFigure ? std::to_string(character.char_id) : character.img));
    (isFigure ? showFigure : showPicture)(holder, character, focus);
    setCharaEffect(holder, character, getModel()->getCacheRecordStandCharacter(position));
}

void StoryView::setBackgroundImage() {
    std::string path;
    if (row().bg_id > 0) path = fmt::format("Img/Story/Bg/{}.jpg", row().bg_id);
    // A still wins over a background: bg_id 3 with still_id 7 shows Still/7.jpg.
    if (row().still_id > 0) path = fmt::format("Img/Story/Still/{}.jpg", row().still_id);
    setVisible("imgBg", !path.empty() && UtilScene::setImg(widget("imgBg"), path));
}

// Called twice for a row: first before the opening effect, where fades and particles keep the
// frame hidden and its text unset, then with true from endInEffect.
void StoryView::showMessage(bool afterEffect) {
    const bool shown = afterEffect || !hidesTheLine(static_cast<InEffect>(row().in_effect_type));
    setVisible("FrameNode", shown);
    if (!shown) return;
    setVisible("imgName", !row().name.empty());
    setText("txtName", withPlayerName(row().name));
    setText("txtMsg", withPlayerName(row().message));
}

bool StoryView::playInEffect() {
    const auto effect = static_cast<InEffect>(row().in_effect_type);
    const auto end = [this] { endInEffect(); };
    // Clears what the former row left, above all a closing fade that still covers the screen.
    setVisible("effectNode", false);
    setVisible("fadeNode", false);
    setVisible("imgNode", effect == InEffect::Memory || effect == InEffect::FadeToMemory);
    switch (effect) {
        case InEffect::FadeBlack: playFade("fadeInBlack", end); break;
        case InEffect::FadeWhite:
        case InEffect::FadeToMemory: playFade("fadeInWhite", end); break;
        case InEffect::ShakeFrame: playThen(widget("FrameNode"), kFrameFile, "shake", end, kHalfSpeed); break;
        case InEffect::ShakeBg: playThen(widget("BgNode"), kBgFile, "shake", end, kHalfSpeed); break;
        // There is nothing to wait for: endInEffect runs at once, and returning true keeps
        // loadStoryScript from running it again.
        case InEffect::Memory: end(); break;
        case InEffect::Particles: playParticles(end); break;
        default: return false;
    }
    setVisible("effectNode", true);
    return true;
}

void StoryView::endInEffect() {
    // The first row speaks when the scene has faded in.
    if (!getModel()->isFirstRow()) playStoryVoice();
    showMessage(true);
    tapOk_ = true;
}

bool StoryView::playOutEffect() {
    const auto end = [this] { endOutEffect(); };
    // The next row comes at once, while the fade rests covering.
    const auto endFade = [this] {
        // playInEffect of the next row hides this node. When no row is left, loadStoryScript
        // returns earlier and the cover stays.
        UtilScene::playAnimationName(widget("fadeNode"), kFadeFile, "idle", false);
        endOutEffect();
    };
    if (row().out_effect_type < 1) return false;
    setVisible("fadeNode", false);
    switch (static_cast<OutEffect>(row().out_effect_type)) {
        case OutEffect::FadeBlack: playFade("fadeOutBlack", endFade); return true;
        case OutEffect::FadeWhite: playFade("fadeOutWhite", endFade); return true;
        case OutEffect::Particles: playParticles(end); return true;
        default: return false;
    }
}

void StoryView::playFade(std::string_view animation, Callback<> then) {
    setVisible("fadeNode", true);
    playThen(widget("fadeNode"), kFadeFile, animation, std::move(then), kHalfSpeed);
}

void StoryView::playParticles(Callback<> then) {
    // Built on first use and found by name afterwards, so the effect file is loaded once.
    auto* particles = probe<SSEffectNode>(root(), "sSEffectNode");
    if (!particles) {
        particles = SSEffectNode::createNode();
        particles->setName("sSEffectNode");
        particles->loadFile(SSEffectView::EffectType::Particles);
        UtilScene::addChildNode(root(), "effectNode", particles);
    }
    setVisible("effectNode", true);
    particles->onPlayEnd = [this, then = std::move(then)](PartPlayer*) {
        // Hidden before going on, because then() may load the next row, whose own effect shows
        // this node again.
        setVisible("effectNode", false);
        then();
    };
    particles->playAnim("effect_2/anime", 1);
}

}  // namespace Scenes
