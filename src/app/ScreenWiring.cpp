/*
 * Fills the table from which the framework opens scenes and popups, so that it can go by an id or
 * a slot instead of a concrete class. Scenes are stored as factories under their SceneId and
 * popups as single callables; nothing is created until one of them is called. SplashScene has no
 * entry, since AppDelegate creates it directly.
 */
#include "app/Wiring.h"
#include "framework/base/ScreenTable.h"
#include "scenes/atelier/AtelierScene.h"
#include "scenes/cat/CatDetailScene.h"
#include "scenes/cat/CatListTopScene.h"
#include "scenes/debug/DebugAnimSpriteStudioScene.h"
#include "scenes/debug/DebugMenuScene.h"
#include "scenes/debug/DebugStoryScene.h"
#include "scenes/errand/QuestScene.h"
#include "scenes/gacha/GachaScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/shop/PopupShopNode.h"
#include "scenes/story/StoryScene.h"
#include "scenes/title/DownloadScene.h"
#include "scenes/title/MainMenuLayer.h"
#include "scenes/title/TitleScene.h"
#include "scenes/title/UserInfoNode.h"

using namespace Scenes;

void wireScreens() {
    ScreenTable& table = *ScreenTable::getInstance();
    table.scenes[SceneId::DEBUG_STORY] = DebugStoryScene::createScene;
    table.scenes[SceneId::DEBUG_MENU] = DebugMenuScene::createScene;
    table.scenes[SceneId::DEBUG_ANIM_SPRITE_STUDIO] = DebugAnimSpriteStudioScene::createScene;
    table.scenes[SceneId::TITLE] = TitleScene::createScene;
    table.scenes[SceneId::HOME] = HomeScene::createScene;
    table.scenes[SceneId::QUEST] = QuestScene::createScene;
    // Both quest ids open the same scene class, and the factory is not told which id was asked
    // for.
    table.scenes[SceneId::QUEST_EVENT] = QuestScene::createScene;
    table.scenes[SceneId::ATELIER] = AtelierScene::createScene;
    table.scenes[SceneId::DOWNLOAD] = DownloadScene::createScene;
    table.scenes[SceneId::CAT_LIST_TOP] = CatListTopScene::createScene;
    table.scenes[SceneId::CAT_DETAIL] = CatDetailScene::createScene;
    table.scenes[SceneId::STORY] = StoryScene::createScene;
    table.scenes[SceneId::GACHA] = GachaScene::createScene;
    // The two shops are one popup class, told apart only by the DispType given at creation.
    table.createShop = [] { return PopupShopNode::createWith(PopupShopNode::DispType::All); };
    table.createCoinShop = [] { return PopupShopNode::createWith(PopupShopNode::DispType::Koban); };
    table.createUserInfo = UserInfoNode::createNode;
    table.createMainMenu = [](Callback<> close) {
        MainMenuLayer* menu = MainMenuLayer::createLayer();
        // The callback is set after creation, so createLayer() itself cannot rely on it.
        menu->closeCallback = std::move(close);
        return menu;
    };
}
