#pragma once

#include "scenes/atelier/SelectConfirmView.h"

namespace Scenes {

/// The step that previews a strengthening, starts it and shows how it went. It sends nothing itself.
class SelectConfirmNode : public NodeTriad<SelectConfirmNode, SelectConfirmModel, SelectConfirmView> {
public:
    void createModule();
    void loadEquipList(Id baseSerialId, Ingredients ingredients, IngredientsType type);
    void playEffect() { getView()->playEffect(); }

    Callback<> baseSelectCallback, materialSelectCallback, createCallback;
    Callback<void(IngredientsType)> changeIngredientsCallback;

private:
    void pressedChangeUseIngredientsType(IngredientsType type);
    void showChangeUseMaterialTypePopup(IngredientsType type);
    void changeUseIngredientsType(IngredientsType type);

    void pressedCommit();
    /// These two answer whether they have opened a warning.
    bool checkUseEquipItems();
    bool checkUseMaterialItems();
    template <class Warning>
    void warn(const char* name, std::vector<Id> ids, const std::string& emphasis);
};

}  // namespace Scenes
