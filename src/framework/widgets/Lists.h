#pragma once

// The rows and grids of list views. All accept a null list.

#include <optional>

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
    /// A row is this much narrower than the list.
    float rowInset = 10;
    /// A fixed height in place of the share of the list's.
    float rowHeight = 0;
    /// Fixed places: the first column's centre, and the step to the next. Without them the thumbnails stand from
    /// x 5 with gaps of 5, at 0.55 of the row's height.
    std::optional<Vec2> firstCell;
    float cellPitch = 0;
    /// An empty row after the last.
    bool spacerRow = true;
};

/// The centre of a thumbnail of that width in that column.
Vec2 gridCellPosition(const GridOptions& options, Size rowSize, float cellWidth, int column);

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
