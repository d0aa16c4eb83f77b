#pragma once

#include "data/UserData.h"
#include "framework/bars/HeaderLayer.h"
#include "scenes/atelier/RecipeListView.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {

/// A popup that makes things from recipes. `CreateApi` is the request that makes one.
template <class Self, class ModelType, class ViewType, class CreateApi>
class RecipeListNode : public NodeTriad<Self, ModelType, ViewType> {
public:
    void createModule() {
        this->popupName = RecipeListView::kPopupName;
        this->getModel()->initModel();
        this->getModel()->createRecipeDataList();

        ViewType* view = this->getView();
        view->initView();
        view->commitCallback = [this] { sendCreateApi(); };
        view->closeCallback = [this] { this->closePopup(); };
        view->skipCallback = [view] { view->skipEffect(); };

        TutorialManager::enterNode(this);
        TutorialManager::advance();
    }

    void selectTargetId(Id id) {
        ModelType& model = *this->getModel();
        const int before = model.selectedIndex;
        model.setSelectedIndexFromTargetId(id);
        // The recipe selected so far gives its mark up, as on a tap.
        this->getView()->pressedRecipeItem(std::exchange(model.selectedIndex, before));
    }

private:
    void sendCreateApi() {
        // A copy, since the answer rebuilds the list and may move the selection.
        const Recipe made = this->getModel()->getRecipeData();
        CreateApi* api = CreateApi::getInstance();
        api->whenCompleted(this, [this, made] {
            HeaderManager::updateHeader();
            this->getModel()->made = true;
            this->getModel()->createRecipeDataList();
            this->getView()->playEffect(made);
        });
        CommonData::UserData::getInstance()->isTutorial() ? api->sendTutorialApi() : api->sendApi(made.item_id);
    }
};

}  // namespace Scenes
