#pragma once

#include <optional>

#include "framework/base/Triad.h"

namespace Scenes {

/// What the developer's screens share: the back key closes a popup or goes back.
class DebugScene : public BaseScene {
public:
    DebugScene();
    static void goBack() { UtilScene::getInstance()->backPreScene(); }
};

/// Replaces a list's rows by large lines of text, and calls `onSelect` with the index of the one that is tapped.
/// Without a colour the text keeps that of any text.
void fillTextList(ListView* list, const std::vector<std::string>& labels, Callback<void(int)> onSelect,
                  std::optional<Color> color = {});

/// One label for each row.
template <class Rows, class Label>
std::vector<std::string> labelsOf(const Rows& rows, Label label) {
    std::vector<std::string> labels;
    for (const auto& row : rows) labels.emplace_back(std::invoke(label, row));
    return labels;
}

}  // namespace Scenes
