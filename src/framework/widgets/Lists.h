#pragma once

// The rows and grids of list views. All accept a null list.

#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {

/// The background of a list's row, counted from 0.
const char* stripePath(int index);

/// The mark of one page among several.
inline const char* pageDotPath(bool isShown) {
    return isShown ? "Img/Common/btn_carousel_on.png" : "Img/Common/btn_carousel_off.png";
}

/// Appends a touch-enabled row with the next stripe. `content` keeps its position, from the row's bottom left corner.
Layout* pushStripedRow(ListView* list, Size size, Node* content = nullptr);

struct GridOptions {
    int columns = 5;
    /// How many rows fill the list's height.
    float rowsInView = 2.5f;
    /// Thumbnail 7 is named "thumb7".
    const char* namePrefix = "thumb";
};

/// Replaces the list's rows by striped rows of thumbnails, evenly spread, and an empty one; a count of 0 hides it.
///
/// A thumbnail is made only once its row has come near the view, so that hundreds open at once. `setup` shows its
/// picture and must therefore mark it from what the model holds at that time.
void fillThumbGrid(ListView* list, int count, GridOptions options, Callback<void(ItemThumbNode*, int index)> setup);

/// Null for one that has not been made yet.
ItemThumbNode* gridThumb(const ListView* list, int index);

/// Visits those that have been made.
void forEachGridThumb(const ListView* list, const Callback<void(ItemThumbNode*, int index)>& visit);

}  // namespace Scenes
