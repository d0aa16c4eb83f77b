#pragma once

// The warnings before something valuable is given up. Call one `load`, set `confirmCallback` and add the node.

#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {

/// The pieces that deserve a warning, and the words for why.
struct ValuableClothes {
    static ValuableClothes among(const std::vector<DataBase::EquipData>& pieces);

    std::vector<Id> serialIds;
    std::string emphasis;
};

struct PopupValuablesModel : Model {
    ThumbType thumbType = ThumbType::None;
    /// Serial ids for clothes, and master ids for anything else.
    std::vector<Id> ids;
    std::string emphasisString;
    std::string confirmString;
};

/// Up to ten thumbnails, what is special about them, and the question.
class PopupValuablesView : public View<PopupValuablesModel> {
public:
    void initView() override;

    Callback<> commitCallback;

private:
    ItemThumbNode* createThumb(Id id) const;
};

/// What the two warnings share.
template <class Self>
class PopupValuablesNode : public NodeTriad<Self, PopupValuablesModel, PopupValuablesView> {
public:
    using Str = const std::string&;

    void createModule() {
        this->getView()->commitCallback = [this] { pressedCommit(); };
    }
    void pressedCommit() { confirmCallback(); }

    /// Runs after "はい", once the popup has closed.
    Callback<> confirmCallback;

protected:
    void show(ThumbType type, std::vector<Id> ids, Str emphasis, Str question) {
        PopupValuablesModel& model = *this->getModel();
        model.thumbType = type;
        model.ids = std::move(ids);
        model.emphasisString = emphasis;
        model.confirmString = question;
        this->getView()->initView();
    }
};

using PopupEquipConfirmModel = PopupValuablesModel;
using PopupMaterialConfirmModel = PopupValuablesModel;
using PopupEquipConfirmView = PopupValuablesView;
using PopupMaterialConfirmView = PopupValuablesView;

/// Warns about pieces of clothing.
class PopupEquipConfirmNode : public PopupValuablesNode<PopupEquipConfirmNode> {
public:
    void load(std::vector<Id> serialIds, Str emphasis, Str question) {
        show(ThumbType::Equip, std::move(serialIds), emphasis, question);
    }
};

/// Warns about materials or presents.
class PopupMaterialConfirmNode : public PopupValuablesNode<PopupMaterialConfirmNode> {
public:
    void load(std::vector<Id> itemIds, Str emphasis, Str question) {
        show(ThumbType::Material, std::move(itemIds), emphasis, question);
    }
    void loadPresent(std::vector<Id> presentIds, Str emphasis, Str question) {
        show(ThumbType::Present, std::move(presentIds), emphasis, question);
    }
};

}  // namespace Scenes
