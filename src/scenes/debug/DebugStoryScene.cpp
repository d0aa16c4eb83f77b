/*
 * Lets a developer pick a story type and a cat, and then plays one of that cat's stories. Two
 * lists take turns on the screen. Tapping a cat makes the model load its stories and the view
 * switch to them; tapping a story hands its id to StoryApi and opens the story scene. The scene's
 * callbacks join model and view, which do not call each other except for the view reading the
 * model.
 */
#include "scenes/debug/DebugStoryScene.h"

#include "net/StoryApi.h"

namespace Scenes {

using namespace DataBase;

namespace {

constexpr std::pair<const char*, StoryType> kTypeButtons[] = {
    {"btnStoryType1", StoryType::Main}, {"btnStoryType2", StoryType::Short}, {"btnStoryType3", StoryType::Event}};

}  // namespace

void DebugStoryModel::getStoryData(int characterIndex) {
    // The index is a row of the cat list, which was filled from `characters` in the same order.
    // The stories loaded before are replaced.
    stories = MStoryDao::getInstance()->selectByCharIdStoryType(characters.at(characterIndex).char_id, storyType);
}

void DebugStoryModel::setStoryData(int storyIndex) const {
    Network::StoryApi::getInstance()->setStoryId(stories.at(storyIndex).story_id);
}

void DebugStoryView::setupViewInfo() {
    csbName = "Scene/Debug/DebugStoryScene.csb";
    showHeaderFlag = false;
    showMenuFlag = false;
}

void DebugStoryView::initView() {
    BaseView::initView();
    // The list receives a copy of the callback, so createModule has to set it before this runs.
    // The cats stay the same, so this list is filled just once.
    fillTextList(widget<ListView>("listViewChara"), labelsOf(getModel()->characters, &MCharacter::name),
                 charaSelectCallback);
    createCharaList();
    selectStoryTypeBtn();
}

void DebugStoryView::initBtn() {
    bind("btnBack", &backCallback);
    bind("btnBackList", &charaListCallback);
    for (const auto& [name, type] : kTypeButtons) bind(name, {&storyTypeCallback, type});
}

void DebugStoryView::createCharaList() { showStories(false); }

void DebugStoryView::createStoryList() {
    showStories(true);
    const auto label = [](const MStory& story) { return fmt::format("【{}】{}", story.title, story.sub_title); };
    fillTextList(widget<ListView>("listViewStory"), labelsOf(getModel()->stories, label), storySelectCallback);
}

void DebugStoryView::showStories(bool shown) {
    // One flag drives all four, so the way back to the cats is enabled only while the stories are
    // on show.
    setEnabled("btnBackList", shown);
    setVisible("listViewStory", shown);
    setVisible("listViewChara", !shown);
    setVisible("StoryTypeNode", !shown);
}

void DebugStoryView::selectStoryTypeBtn() {
    // The current type's button is disabled as the mark of the choice. With the default, Main,
    // btnStoryType1 is off and the other two are on.
    for (const auto& [name, type] : kTypeButtons) setEnabled(name, type != getModel()->storyType);
}

void DebugStoryScene::createModule() {
    DebugStoryView* view = getView();
    DebugStoryModel* model = getModel();
    view->backCallback = goBack;
    view->charaListCallback = [view] { view->createCharaList(); };
    view->storyTypeCallback = [view, model](StoryType type) {
        // No list needs a refill here, because the type is read when a cat is tapped.
        model->storyType = type;
        view->selectStoryTypeBtn();
    };
    view->charaSelectCallback = [view, model](int index) {
        // The stories must be loaded first, since createStoryList builds its rows from them.
        model->getStoryData(index);
        view->createStoryList();
    };
    view->storySelectCallback = [model](int index) {
        // The id is handed over before the scene changes, so that it is there when the story scene
        // starts.
        model->setStoryData(index);
        UtilScene::getInstance()->replaceScene(SceneId::STORY, false);
    };
}

}  // namespace Scenes
