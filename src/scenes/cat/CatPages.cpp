/*
 * Holds what the cat screens share. The chosen cat and tab travel through CatListApi: one screen
 * stores them there and the next reads them when it is built.
 */
#include "scenes/cat/CatPages.h"

#include "data/master/MConstant.h"
#include "data/player/TStory.h"
#include "framework/Prelude.h"

namespace Scenes {

using namespace DataBase;

bool isNavigator(Id charId) { return charId == MConstantDao::getInstance()->getNaviCharId(); }

bool isIntroduced(Id charId) {
    // The navigator counts as introduced without a look at the stories read.
    return isNavigator(charId) || TStoryDao::getInstance()->isReadLimit1ByCharId(charId, StoryType::Main);
}

Id currentCatId() { return CatListApi::getInstance()->getCharId(); }

CharData currentCatData() { return TCharacterDao::getInstance()->getCharData(currentCatId()); }

void showDetailTab(DetailType tab) {
    // Stored before the scene is replaced, so that the new one opens on this tab.
    CatListApi::getInstance()->setDetailType(tab);
    UtilScene::getInstance()->replaceScene(SceneId::CAT_DETAIL, false, true);
}

StandCharaNode* addStandChara(Node* tab, Id charId, CharaMode mode) {
    StandCharaNode* figure = StandCharaNode::createNode();
    figure->setupUser(charId, mode);
    UtilScene::addChildNode(tab, "nodeChara", figure);
    return figure;
}

void keepTabPlain(Button* tab) {
    if (tab) tab->loadTextureDisabled("Img/Common/bg_tab_off.png");
}

}  // namespace Scenes
