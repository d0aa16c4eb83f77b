/*
 * Shows a cat's profile beside its figure, plays its voice and opens its list of favourite foods.
 * The model reads the cat once, and the view writes the texts and the gauge from it. On a tap of
 * btnVoice the node decides between a clip and a notice about the muted volume, while the food
 * list needs only the current cat's id.
 */
#include "scenes/cat/CatDetailProfNode.h"

#include "data/player/TStory.h"
#include "framework/Prelude.h"
#include "net/PlatformUtils.h"
#include "scenes/cat/CatFoodListNode.h"

namespace Scenes {

using namespace DataBase;
using Sound::SoundManager;

namespace {
constexpr float kNavigatorY = -30;
}

// A clip still playing would otherwise be heard after the tab is closed.
CatDetailProfModel::~CatDetailProfModel() { SoundManager::getInstance()->stopAllSE(); }

void CatDetailProfModel::initModel() {
    cat_ = currentCatData();
    finishStoryNum_ = TStoryDao::getInstance()->getUserStoryListOpen(currentCatId(), StoryType::Main);
}

void CatDetailProfModel::playCharaVoice() const {
    const MCharacter& cat = cat_.first;
    const auto clip = [](Id voiceId) { return fmt::format("/{}", voiceId); };
    // Cuts off the clip before, so that quick taps do not pile voices on each other; one of the
    // three clips is then picked at random.
    SoundManager::getInstance()->stopAllSEVoice();
    SoundManager::getInstance()->playRandomSEVoice(
        {clip(cat.list_voice_id1), clip(cat.list_voice_id2), clip(cat.list_voice_id3)});
}

float CatDetailProfModel::getFriendlyPercent() const {
    const int full = MCharacterLevelDao::getInstance()->selectById(cat_.second.level).friendly;
    // At 30 of 120 the gauge stands at 25. The casts come before the division, which in whole
    // numbers would give 0; a full value of 0 is caught first.
    return full > 0 ? static_cast<float>(cat_.second.friendly) / static_cast<float>(full) * 100 : 0;
}

void CatDetailProfView::initView() {
    const MCharacter& cat = getModel()->getCharData().first;
    loadIntoOwner("Scene/CatList/CatDetailProfNode.csb");
    StandCharaNode* figure = addStandChara(root(), cat.char_id);
    if (isNavigator(cat.char_id)) {
        figure->setPositionY(kNavigatorY);
        setVisible("nodeParam", false);
        setVisible("btnFood", false);
    }

    setText("txtCvName", cat.actor);
    setText("txtCatTypeValue", cat.breed);
    setText("txtBirthdayValue", cat.birthday);
    setText("txtHeightValue", fmt::format("{}cm", cat.height));
    setText("txtDetail", cat.description);
    setText("txtStoryNum", std::to_string(getModel()->getFinishStoryNum()));
    if (auto* gauge = widget<LoadingBar>("loadingBarGoro")) gauge->setPercent(getModel()->getFriendlyPercent());

    // The button makes no sound of its own, which would mix with the voice.
    bind("btnVoice", &voiceCallback, {.sound = Sound::SE_NONE});
    bind("btnFood", &foodCallback);
}

void CatDetailProfView::showMuteMessage() { UtilScene::showEmphasisMessagePopup("", Define::CatList::ERROR_MUTE); }

void CatDetailProfView::showFavoriteFoodList() {
    CatFoodListNode* chart = CatFoodListNode::createNode();
    chart->showFavoriteFoodList(currentCatId());
    addToScene(chart, ZOrder::kMenuPopup);
}

void CatDetailProfNode::createModule() {
    getView()->voiceCallback = [this] {
        const bool muted = Network::PlatformUtils::getInstance()->getVolumeVoice() == 0;
        muted ? CatDetailProfView::showMuteMessage() : getModel()->playCharaVoice();
    };
    getView()->foodCallback = CatDetailProfView::showFavoriteFoodList;
    initModule();
}

}  // namespace Scenes
