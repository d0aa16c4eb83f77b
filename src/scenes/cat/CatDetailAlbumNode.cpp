/*
 * Lists a cat's episodes beside its figure and lets the player read one again. Switching between
 * the two lists goes from a button through the node to the model, which changes the list on show,
 * and back to the view, which rebuilds its rows. Rows stand in the order of the model's list, so a
 * row's index is also the index of its story. A tap marks the row and, for an owned episode, asks
 * before the story scene replaces this one.
 */
#include "scenes/cat/CatDetailAlbumNode.h"

#include <fmt/printf.h>

#include <array>

#include "framework/Prelude.h"
#include "framework/widgets/Lists.h"
#include "net/StoryApi.h"

namespace Scenes {

using namespace DataBase;

namespace {

// Divides the list's height into rows: a list 630 high gets rows of 150, and a fifth row shows by
// a fifth of its height.
constexpr float kRowsInView = 4.2f;
constexpr std::array kRowIcons{"Img/Common/icon_leaf.png", "Img/Common/icon_buuterfly.png",
                               "Img/Common/icon_flower.png"};

Node* createCell(const StoryData& story, int index) {
    Node* cell = UtilScene::loadCSB("Scene/CatList/CatDetailAlbumCellNode.csb");
    // The icons repeat every three rows, so that row 4 takes index 1.
    UtilScene::setImg(cell, "imgBgH2", kRowIcons[index % kRowIcons.size()]);
    UtilScene::setVisibleNode(cell, "imgBgSelected", false);
    UtilScene::setText(cell, "txtTitle", story.first.title);
    UtilScene::setText(cell, "txtSubTitle", story.first.sub_title);
    showLooping(find(cell, "NewIconNode"), story.second.is_new == 1, "Scene/Common/NewIconNode.csb");
    return cell;
}

void playStory(Id storyId) {
    auto* api = Network::StoryApi::getInstance();
    // The api is a singleton and carries the story and the place to return to across the change of
    // scene, so both are set before it.
    api->setStoryId(storyId);
    api->setSendToScene(Network::StoryApi::SceneType::CatDetail);
    UtilScene::getInstance()->replaceScene(SceneId::STORY, false);
}

}  // namespace

void CatDetailAlbumModel::initModel() {
    cat_ = currentCatData();
    main_ = TStoryDao::getInstance()->getUserStoryList(currentCatId(), StoryType::Main);
}

void CatDetailAlbumView::initView() {
    if (Node* tab = loadIntoOwner("Scene/CatList/CatDetailAlbumNode.csb")) tab->setName("catDetailAlbumNode");
    addStandChara(root(), getModel()->getCharData().first.char_id);
    bind("btnMain", {&listCallback, DispType::Main}, {.bounce = false});
    bind("btnEvent", {&listCallback, DispType::Event}, {.bounce = false});
    showStoryList();
}

void CatDetailAlbumView::showStoryList() {
    const auto& stories = getModel()->getMStoryStatusList();
    setVisible("lblNoItem", stories.empty());
    setVisible("nodeStorySelect", false);
    setEnabled("btnMain", getModel()->getDispType() != DispType::Main);
    setEnabled("btnEvent", getModel()->getDispType() != DispType::Event);

    auto* list = widget<ListView>("list");
    if (!list) return;
    list->removeAllItems();
    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kRowsInView};
    for (const StoryData& story : stories) pushStripedRow(list, rowSize, createCell(story, list->getItemCount()));
    list->onItemSelected(whileAlive([this, list](int index) { selectRow(*list, index); }));
}

void CatDetailAlbumView::selectRow(const ListView& list, int index) {
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
    // Before the first tap the index is -1, and the null check covers the lack of a former row.
    if (Widget* former = list.getItem(std::exchange(selectedIndex_, index)))
        UtilScene::setVisibleNode(former, "imgBgSelected", false);
    UtilScene::setVisibleNode(list.getItem(index), "imgBgSelected", true);

    const auto& [episode, owned] = getModel()->getMStoryStatus(index);
    // The list can hold an episode that the player lacks; its row is marked, but no question
    // follows.
    if (owned.story_id != episode.story_id) return;
    PopupNode* popup =
        PopupNode::createQuestion("", fmt::sprintf(Define::CatList::PLAY, episode.title, episode.sub_title));
    popup->btnRightCallback = whileAlive([this, popup, storyId = episode.story_id] {
        popup->closePopup();
        playCallback(storyId);
    });
    addToScene(popup, ZOrder::kMenuPopup);
}

void CatDetailAlbumNode::createModule() {
    getView()->listCallback = [this](CatDetailAlbumModel::DispType type) {
        getModel()->setDispType(type);
        getView()->showStoryList();
    };
    getView()->playCallback = playStory;
    initModule();
}

}  // namespace Scenes
