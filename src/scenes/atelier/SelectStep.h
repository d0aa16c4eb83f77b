#pragma once

// What the three selection steps of strengthening share: tabs, a sort selector, a grid and a panel beside it.

#include "framework/widgets/ItemThumbNode.h"
#include "scenes/atelier/Strengthening.h"
#include "scenes/items/ItemDetailNode.h"

namespace Scenes {

using Atelier::Ingredients;
using Atelier::IngredientsType;

/// The open tab and order, and what has been chosen so far.
class SelectStepModel : public Model {
public:
    /// Reads the rows of the open tab from the tables.
    virtual void makeEquipList() = 0;
    virtual int getListSize() const = 0;

    /// 0 for something that is no ingredient.
    int getChosenCount(Id id) const;
    bool checkSelectedMaterialList(Id id) const { return getChosenCount(id) > 0; }
    bool isFull() const { return std::ssize(ingrList) >= Atelier::kMostIngredients; }
    /// Adds an ingredient or changes its count. False when there is no room for another.
    bool pushMaterialList(Id id, int count = 1);
    void popMaterialList(Id id);

    /// An `EquipType` for clothes and a `GetType` for materials.
    int tab = 0;
    int sortType = 0;
    /// -1 until a base has been chosen.
    Id baseSerialId = -1;
    /// In the order of choosing.
    Ingredients ingrList;
};

class EquipSelectModel : public SelectStepModel {
public:
    void makeEquipList() override;
    int getListSize() const override { return static_cast<int>(rows_.size()); }
    const Atelier::EquipRecord& getEquipDataByIndex(int index) const { return rows_.at(index); }
    /// The row of the base, if the open tab lists it.
    std::optional<int> findBase() const;

private:
    std::vector<Atelier::EquipRecord> rows_;
};

class SelectStepView : public ViewBase {
public:
    /// What sets one step apart.
    struct Kind {
        const char* file;
        const char* tabPrefix;
        Define::Sort::Sort sort;
        float rowsInView;
    };

    void initView() override;
    /// Draws everything afresh from the model.
    virtual void setupView();

    Callback<> backCallback;
    Callback<void(int)> tabCallback, sortCallback;

protected:
    virtual Kind kind() const = 0;
    virtual SelectStepModel& step() const = 0;
    virtual void setupThumb(ItemThumbNode& thumb, int index) = 0;

    /// Null until its row has been scrolled near.
    ItemThumbNode* thumbAt(int index) const;
    void showEquipThumb(ItemThumbNode& thumb, const Atelier::EquipRecord& piece) const;
    ItemDetailNode* showEquipDetail(const Atelier::EquipRecord& piece, ItemDetailNode::EquipViewType viewType) const;
    void clearEquipDetail() const;
    /// Over the step, so that the back key closes the whole popup. Never while another is there, even closing.
    void showAlartPopupWindow(const std::string& message);
};

/// The view of a step with that model.
template <class ModelType>
class SelectView : public View<ModelType, SelectStepView> {
    SelectStepModel& step() const override { return *this->getModel(); }
};

/// The view of a step that chooses ingredients, with its buttons to decide and to clear the choice.
template <class ModelType>
class IngredientSelectView : public SelectView<ModelType> {
public:
    void initView() override {
        SelectStepView::initView();
        this->bind("btnSelect", &decideCallback);
        this->bind("btnAllClear", &allClearCallback);
    }

    Callback<> decideCallback, allClearCallback;
};

/// The owner of a step. It is 1100 × 520, centred on its position.
template <class Self, class ModelType, class ViewType>
class SelectStepNode : public NodeTriad<Self, ModelType, ViewType> {
public:
    void createModule() {
        this->initModule();
        this->getView()->backCallback = [this] { backCallback(); };
        this->getView()->tabCallback = [this](int tab) { changeTab(tab); };
        this->getView()->sortCallback = [this](int order) {
            if (std::exchange(this->getModel()->sortType, order) != order) reloadData();
        };
    }

    void loadEquipList(Id baseSerialId, Ingredients ingredients) {
        this->getModel()->baseSerialId = baseSerialId;
        this->getModel()->ingrList = std::move(ingredients);
        reloadData();
    }

    Callback<> backCallback;

private:
    void changeTab(int tab) {
        this->getModel()->tab = tab;
        reloadData();
    }

    void reloadData() {
        this->getModel()->makeEquipList();
        this->getView()->setupView();
    }
};

/// The owner of a step that chooses ingredients.
template <class Self, class ModelType, class ViewType>
class IngredientSelectNode : public SelectStepNode<Self, ModelType, ViewType> {
public:
    void createModule() {
        SelectStepNode<Self, ModelType, ViewType>::createModule();
        this->getView()->decideCallback = [this] { decideCallback(this->getModel()->ingrList); };
        this->getView()->allClearCallback = [this] { clearAllIngredientsList(); };
    }

    Callback<void(Ingredients)> decideCallback;

private:
    void clearAllIngredientsList() {
        this->getModel()->ingrList.clear();
        this->getView()->setupView();
    }
};

}  // namespace Scenes
