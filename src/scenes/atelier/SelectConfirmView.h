#pragma once

#include "framework/widgets/ItemThumbNode.h"
#include "scenes/atelier/Strengthening.h"

namespace Scenes {

using Atelier::Ingredients;
using Atelier::IngredientsType;

/// The base as it was before the request, and what is to go into it.
struct SelectConfirmModel : Model {
    void cleanModel();
    bool isSelectedIngredientsItem() const { return !ingrList.empty(); }
    bool isMaxLevel() const;

    std::int64_t getNeedMoney() const { return Atelier::getNeedMoney(baseEquip, useIngredientsType, ingrList); }
    auto getProvisionalEquip() const { return Atelier::calcProvisionalEquip(baseEquip, useIngredientsType, ingrList); }
    float getBeforeExpPercent() const;
    /// Each level gained counts for another 100.
    float getAfterExpPercent() const;

    Atelier::EquipRecord baseEquip;
    Ingredients ingrList;
    IngredientsType useIngredientsType = IngredientsType::None;
};

/// The base on the left, the ingredients and the cost on the right, and the animation of the work.
class SelectConfirmView : public View<SelectConfirmModel> {
public:
    void initView() override;
    void setupView();
    void playEffect();
    void endEffect();

    Callback<> commitCallback, endEffectCallback;
    Callback<> useEquipCallback, useMaterialCallback, baseSelectCallback, materialSelectCallback;

private:
    void setupBaseView();
    void showBaseThumb();
    void showForecast();
    void setGauge(std::string_view bar, float percent);
    void setupMaterialView();
    ItemThumbNode* createIngredientThumb(const Atelier::Ingredient& ingredient) const;
    void dispClean();
    bool isEnabled(std::string_view button) const;
};

}  // namespace Scenes
