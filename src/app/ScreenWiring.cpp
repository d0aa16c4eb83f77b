#include "app/Wiring.h"
#include "framework/base/ScreenTable.h"
#include "scenes/title/DownloadScene.h"
#include "scenes/title/TitleScene.h"

using namespace Scenes;

void wireScreens() {
    ScreenTable& table = *ScreenTable::getInstance();
    table.scenes[SceneId::TITLE] = TitleScene::createScene;
    table.scenes[SceneId::DOWNLOAD] = DownloadScene::createScene;
}
