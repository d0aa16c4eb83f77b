/*
 * Browses a cat's stills and voices from three lists. Picking a cat makes the model look up that
 * cat's stills and voices, and updateList then refills both lists and replaces the figure. A
 * picked still fades in on the backdrop of the frame, which is the owner's parent, and hides the
 * controls until the figure is tapped. initView can therefore only prepare the lists and fill the
 * one of cats, while updateList first runs in onEnter, once the node has its parent.
 */
#include "scenes/cat/CatDetailStillNode.h"

#include <algorithm>

#include "data/master/MStory.h"
#include "data/master/MStoryScript.h"
#include "engine/services/FileUtils.h"
#include "framework/Prelude.h"

namespace Scenes {

using namespace DataBase;
using Sound::SoundManager;

namespace {

constexpr Id kFirstCat = 1;
constexpr Id kNavigatorSpeaker = 99;
// Each speaker owns a block of ids: speaker 3 has 30000 to 39999, and the navigator, filed under
// 99 and not under its cat id, has 990000 to 999999.
constexpr Id kVoicesPerSpeaker = 10000;

constexpr const char* kStillFigureName = "StandCharaNode";
constexpr float kFigureScale = 0.5f;
constexpr float kFontSize = 32;
constexpr Color kYellow{255, 255, 0};
constexpr float kStillRowHeight = 64;
constexpr float kVoiceRowHeight = 80;
constexpr float kFadeSeconds = 0.5f;

// Keeps the stills in the order in which the stories first show them. A still that several script
// lines use is listed once, and ids of 0 or less are passed over.
std::vector<Id> findStills(Id charId) {
    std::vector<Id> stills;
    for (const MStory& story : MStoryDao::getInstance()->selectByCharId(charId)) {
        for (const MStoryScript& line : MStoryScriptDao::getInstance()->getMStoryScriptList(story.story_id)) {
            if (line.still_id > 0 && std::ranges::count(stills, line.still_id) == 0) stills.push_back(line.still_id);
        }
    }
    return stills;
}

std::vector<Id> findVoices(Id charId) {
    std::vector<Id> voices;
    const Id first = (isNavigator(charId) ? kNavigatorSpeaker : charId) * kVoicesPerSpeaker;
    // Tries every id of the block, since a missing file may be a gap in the numbering and not the
    // end. That is ten thousand file checks for one cat.
    for (Id voice = first; voice < first + kVoicesPerSpeaker; ++voice) {
        if (FileUtils::getInstance()->isFileExist(fmt::format("{}/{}.ogg", Sound::VOICE_PATH, voice)))
            voices.push_back(voice);
    }
    return voices;
}

std::vector<std::string> numbered(std::string_view word, const std::vector<Id>& ids) {
    std::vector<std::string> texts;
    for (const Id id : ids) texts.push_back(fmt::format("{}{}", word, id));
    return texts;
}

}  // namespace

void CatDetailStillModel::initModel() {
    cats_ = TCharacterDao::getInstance()->getCatListCharData();
    // Gives the lists a cat before the player picks one. charId_ starts at 0, so this call is not
    // taken for a repeat.
    getData(kFirstCat);
}

void CatDetailStillModel::getData(Id charId) {
    // The exchange stores the new id and returns the old one. With cat 1 held, getData(1) stops
    // here, while getData(2) goes on with charId_ already at 2.
    if (std::exchange(charId_, charId) == charId) return;
    stills_ = findStills(charId);
    voices_ = findVoices(charId);
}

void CatDetailStillView::initView() {
    SoundManager::getInstance()->stopBGM();
    if (Node* tab = loadIntoOwner("Scene/CatList/CatDetailStillNode.csb")) tab->setName("CatDetailStillView");
    setItemModel("listViewChar", kStillRowHeight);
    setItemModel("listViewStill", kStillRowHeight);
    setItemModel("listViewVoice", kVoiceRowHeight);
    createChatList();
}

// Must run before fillList, which makes its rows from this model.
void CatDetailStillView::setItemModel(std::string_view listName, float height) {
    auto* list = widget<ListView>(listName);
    if (!list) return;
    auto* item = create<Text>();
    item->setFontName(kHouseFont);
    item->setFontSize(kFontSize);
    item->setTextColor(kYellow);
    item->setTextAlignment(HAlign::Center, VAlign::Center);
    // The text area is as wide as the list, so the centred words stand in its middle and the whole
    // row can be tapped.
    item->setTextAreaSize({list->getContentSize().width, height});
    // A Text takes no touches by default, and without them a row could not be selected.
    item->setTouchEnabled(true);
    list->setItemModel(item);
}

// Rows follow the order of the texts, so the index given to onSelect also fits the vector from
// which the texts were made.
void CatDetailStillView::fillList(std::string_view listName, const std::vector<std::string>& texts,
                                  Callback<void(int)> onSelect) {
    auto* list = widget<ListView>(listName);
    if (!list) return;
    list->removeAllItems();
    for (const std::string& text : texts) list->pushBackDefaultItem()->setString(text);
    list->onItemSelected(whileAlive(std::move(onSelect)));
}

void CatDetailStillView::updateList() {
    createStillList();
    createVoiceList();
    createChar();
}

void CatDetailStillView::createChatList() {
    std::vector<std::string> names;
    for (const auto& [cat, owned] : getModel()->getCharDataList()) names.push_back(cat.name);
    fillList("listViewChar", names, [this](int index) {
        // The model has to change before updateList reads it. Tapping the same cat again skips the
        // lookup but still refreshes the view, with a new random still.
        getModel()->getData(getModel()->getCharDataList()[index].first.char_id);
        updateList();
    });
}

void CatDetailStillView::createStillList() {
    const std::vector<Id>& stills = getModel()->getStillList();
    fillList("listViewStill", numbered("スチル", stills), [this](int index) { updateStill(index); });
    // There is nothing to pick from an empty list, so a cat without stills leaves the backdrop as
    // it was.
    if (!stills.empty()) updateStillImg(Random::pick(stills), true);
}

void CatDetailStillView::createVoiceList() {
    SoundManager::getInstance()->stopBGM();
    fillList("listViewVoice", numbered("ボイス", getModel()->getVoiceList()),
             [this](int index) { voicePlay(getModel()->getVoiceList()[index]); });
}

void CatDetailStillView::createChar() {
    // The former figure goes first, or the figures would pile up under the same name.
    if (Node* former = probe(root(), kStillFigureName)) former->removeFromParent();
    const Id charId = getModel()->getCharId();
    StandCharaNode* figure = addStandChara(root(), charId, CharaMode::Small);
    figure->setName(kStillFigureName);
    figure->setScale(kFigureScale);
    figure->setBtnEnable(true);
    // Flips the state that updateStillImg also sets, so the first tap after a new still brings the
    // controls back.
    figure->onPressed = whileAlive([this] { showOverlay(!isOverlayShown_); });
    UtilScene::setText(frame(), "txtTitle", MCharacterDao::getInstance()->selectById(charId).name);
}

void CatDetailStillView::showOverlay(bool shown) {
    isOverlayShown_ = shown;
    for (const char* name : {"nodeContents", "nodeTitle", "btnBack"}) UtilScene::setVisibleNode(frame(), name, shown);
}

void CatDetailStillView::updateStill(int index) {
    const std::vector<Id>& stills = getModel()->getStillList();
    if (index >= 0 && index < std::ssize(stills)) updateStillImg(stills[index], false);
}

void CatDetailStillView::updateStillImg(Id stillId, bool withVoice) {
    Node* backdrop = find(frame(), "imgBg");
    if (!backdrop) return;
    showOverlay(false);
    backdrop->setOpacity(0);
    UtilScene::setImg(backdrop, fmt::format("Img/Story/Still/{}.jpg", stillId));
    const auto speak = whileAlive([this, withVoice] {
        // Runs when the fade has ended and reads the voice list then. A cat without voices stays
        // silent.
        if (withVoice && !getModel()->getVoiceList().empty()) voicePlay(Random::pick(getModel()->getVoiceList()));
    });
    // Ends a fade still under way, together with the voice waiting behind it, so quick picks do
    // not compete for the opacity or speak for an earlier still.
    backdrop->stopAllActions();
    backdrop->runAction(act::sequence({act::fadeIn(kFadeSeconds), act::call(speak)}));
}

void CatDetailStillView::voicePlay(Id voiceId) {
    SoundManager::getInstance()->stopAllSEVoice();
    SoundManager::getInstance()->playSEVoice(Sound::voiceName(Sound::VOICE, voiceId));
}

void CatDetailStillNode::onEnter() {
    BaseNode::onEnter();
    getView()->updateList();
}

}  // namespace Scenes
