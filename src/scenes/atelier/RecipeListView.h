#pragma once

#include "framework/popup/PopupInitNaviNode.h"
#include "framework/popup/PopupNode.h"
#include "scenes/atelier/RecipeListModel.h"

namespace Scenes {

/// The recipes on the left, and on the right what the selected one takes.
class RecipeListView : public View<RecipeListModel> {
public:
    static constexpr const char* kPopupName = "RecipeListPopup";

    /// What sets one kind of recipe apart.
    struct Kind {
        const char* listFile;
        const char* cellFile;
        const char* popupTitle;
        /// No more can be made once the player has this many.
        int maxCount;
        NaviType guide;
    };

    explicit RecipeListView(const Kind& kind) : kind_(kind) {}

    void initView() override;
    void makeView();
    void pressedRecipeItem(int index);

    /// Shows the making of a recipe, and then announces it.
    void playEffect(const Recipe& made);
    void skipEffect();

    Callback<> closeCallback, commitCallback, skipCallback;

private:
    virtual Node* createEffect(const Recipe& made, Callback<> ended) const = 0;
    /// The figure that only this kind's cells have.
    virtual void setKindFigure(Node* cell, const Recipe& recipe) const = 0;

    void createLeftListView();
    void setLeftRecord(Node* cell, const Recipe& recipe, int index);
    void markCell(int index, bool selected) const;
    void createRightListView();
    void setRightRecord(Node* cell, const RecipeMaterial& material);
    void pressedMaterialItem(Id itemId);
    void endEffect();
    void resume();

    Kind kind_;
    /// Until the popup has been built.
    bool firstDisplay_ = true;
    Recipe made_;
    WeakRef<PopupNode> popup_;
};

}  // namespace Scenes
