/*
 * Loads a view's scene file, which then becomes the place where its widgets are looked up, and
 * assembles full screens on top of that. A screen's subclass first names its file, music and bars,
 * and binds its own buttons once these have been added to the owner.
 */
#include "framework/base/BaseView.h"

#include "audio/SoundManager.h"
#include "data/UserData.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/bars/MenuBarLayer.h"

namespace Scenes {

// The view keeps only a weak reference, so the caller must add the node somewhere to keep it
// alive. A later load redirects the widget lookups to the new file.
Node* ViewBase::load(const std::string& file) { return root_ = UtilScene::loadCSB(file); }

Node* ViewBase::loadIntoOwner(const std::string& file) {
    Node* loaded = load(file);
    owner()->addChild(loaded, ZOrder::kScreen);
    return loaded;
}

void ViewBase::setText(std::string_view name, const std::string& text) const {
    if (auto* label = widget<TextWidget>(name)) label->setString(text);
}

void BaseView::initView() {
    // Must come first, as the file name, music and both flags are read below.
    setupViewInfo();
    loadIntoOwner(csbName);

    HeaderLayer* header = showHeaderFlag ? HeaderLayer::createLayer() : nullptr;
    MenuBarLayer* menuBar = showMenuFlag ? MenuBarLayer::createLayer() : nullptr;
    owner()->addChild(header, ZOrder::kBars);
    owner()->addChild(menuBar, ZOrder::kBars);
    UtilScene::playAnimationFrame(probe(owner(), "HomeBtnNode"), "Scene/Common/HomeBtnNode.csb", 0, true, kHalfSpeed);
    Sound::SoundManager::getInstance()->playBGMFade(bgmName);
    initBtn();
    // Works only after the header has been added, because it is searched for below the owner.
    HeaderManager::updateHeader(owner());

    if (!CommonData::UserData::getInstance()->isTutorial()) return;
    if (header) header->getView()->lockAll();
    if (menuBar) menuBar->getView()->lockAll();
}

}  // namespace Scenes
