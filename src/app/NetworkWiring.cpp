/*
 * Connects the server layer and the data tables with the screens. wireNetwork() installs a
 * presenter that forwards each request to UtilScene or CatManager, then gives DataManager two
 * callbacks, of which the one for a broken master goes through that same presenter.
 */
#include "app/Wiring.h"
#include "data/DataManager.h"
#include "framework/base/UtilScene.h"
#include "net/PlatformUtils.h"
#include "net/Presenter.h"
#include "scenes/home/CatManager.h"

using namespace Scenes;

namespace {

class ScreenPresenter : public Network::Presenter {
public:
    void dispLoading(bool show, bool animationVisible) override { UtilScene::dispLoading(show, animationVisible); }
    void showErrorPopup(Network::ResultId result) override { util().showErrorPopup(result); }
    void showErrorText(const std::string& text) override { util().showErrorPopup(UtilScene::kErrorTitle, text); }
    void showErrorToHome() override { util().showErrorPopup(SceneId::HOME, "", ""); }
    void showUpdatePopup() override { util().showUpdatePopup(); }
    void showMaintenancePopup() override { util().showMaintenancePopup(); }
    // This rests on the order of SceneId: an id placed before TITLE counts as the title too.
    bool isOnTitle() const override { return util().getNowSceneId() <= SceneId::TITLE; }
    DataBase::MFood getGardenFood() const override { return CatManager::getInstance()->getMFood(); }
    void setGardenFood(const DataBase::MFood& food) override { CatManager::getInstance()->setMFood(food); }

private:
    static UtilScene& util() { return *UtilScene::getInstance(); }
};

}  // namespace

void wireNetwork() {
    Network::Presenter::install(std::make_unique<ScreenPresenter>());

    auto* data = DataBase::DataManager::getInstance();
    // Both callbacks capture nothing and look up their target at each call, so they hold no
    // pointer that could go stale.
    data->masterVersionCallback = [] { return Network::PlatformUtils::getInstance()->getMasterVersion(); };
    data->brokenMasterCallback = [] { Network::Presenter::current().showErrorToHome(); };
}
