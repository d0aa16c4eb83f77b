#pragma once

// What the gallery, the detail screen and its tabs have in common.

#include "framework/base/UtilScene.h"
#include "framework/base/Widgets.h"
#include "framework/figure/StandCharaNode.h"
#include "net/CatListApi.h"

namespace Scenes {

using Network::CatListApi;
using DetailType = CatListApi::DetailType;

/// The buttons that lead to the detail screen's tabs. All but the first are closed to the navigator.
inline constexpr std::pair<const char*, DetailType> kDetailButtons[] = {{"btnProf", DetailType::Profile},
                                                                        {"btnWear", DetailType::Costume},
                                                                        {"btnNoraWear", DetailType::Equip},
                                                                        {"btnAlbum", DetailType::Album}};

inline constexpr const char* kArrowButtonFile = "Scene/Common/Arrow/ArrowButtonNode.csb";

bool isNavigator(Id charId);
/// The navigator, or a cat whose first main story has been read.
bool isIntroduced(Id charId);

/// The cat that the detail screen is about.
Id currentCatId();
DataBase::CharData currentCatData();

/// Builds the detail screen afresh on that tab, with no new step in the history.
void showDetailTab(DetailType tab);

/// Stands the cat, in its chosen costume, on a tab's "nodeChara".
StandCharaNode* addStandChara(Node* tab, Id charId, CharaMode mode = CharaMode::Medium);

/// Keeps a tab from looking chosen while it is disabled.
void keepTabPlain(Button* tab);

/// Disables the chosen one of "btnTab1", "btnTab2"... greyed, and enables the others.
template <class Tab>
void selectGreyTab(const Node* root, std::string_view prefix, Tab chosen) {
    forEachNumbered<Button>(root, prefix, [chosen](Button* button, int number) {
        const bool enabled = static_cast<Tab>(number - 1) != chosen;
        button->setEnabled(enabled);
        UtilScene::setButtonColor(button, enabled);
    });
}

}  // namespace Scenes
