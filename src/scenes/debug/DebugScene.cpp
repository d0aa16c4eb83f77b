/*
 * Gives the debug scenes a common back key and a common way to turn strings into tappable list
 * rows.
 */
#include "scenes/debug/DebugScene.h"

#include "framework/Prelude.h"

namespace Scenes {

DebugScene::DebugScene() {
    backKeyCallback = [this] {
        closePopupOr([] {
            // During the tutorial the key can still close a popup but does not leave the screen.
            if (!UserData::getInstance()->isTutorial()) goBack();
        });
    };
}

void fillTextList(ListView* list, const std::vector<std::string>& labels, Callback<void(int)> onSelect,
                  std::optional<Color> color) {
    if (!list) return;
    auto* model = create<Text>();
    model->setFontName(kHouseFont);
    model->setFontSize(40);
    if (color) model->setTextColor(*color);
    model->setTextVerticalAlignment(VAlign::Center);
    model->setTextAreaSize({list->getContentSize().width, 100});
    model->setTouchEnabled(true);

    list->removeAllItems();
    // Each row is a clone of this one text, so its look is set up once, before the rows are added.
    list->setItemModel(model);
    for (const std::string& label : labels) list->pushBackDefaultItem()->setString(label);
    list->onItemSelected(std::move(onSelect));
}

}  // namespace Scenes
