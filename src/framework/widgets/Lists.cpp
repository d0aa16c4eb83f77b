/*
 * Builds list views out of striped rows and fills them with thumbnails a few rows at a time.
 * fillThumbGrid lays down every row at once, so the scroll range is complete from the start, and
 * leaves a GridGrower scheduled on the list to put thumbnails into those rows as the player nears
 * them. The grower tags each thumbnail with its index, and later lookups go by that tag, so one
 * that is still to be made is simply not found.
 */
#include "framework/widgets/Lists.h"

namespace Scenes {
namespace {

constexpr const char* kGrowKey = "growThumbGrid";
// Above the middle, to leave room for the text under the picture.
constexpr float kThumbHeightShare = 0.55f;
constexpr float kCellGap = 5;

/// Makes a grid's thumbnails as far down as the player has scrolled.
struct GridGrower {
    ListView* list;
    int count;
    GridOptions options;
    Size rowSize;
    Callback<void(ItemThumbNode*, int)> setup;
    int made = 0;

    void grow() {
        // The container's y rises towards 0 as the list scrolls down. A view 400 high over 1000 of
        // content has y -600 at the top, so a depth of 400, and y 0 at the end, so 1000.
        const float seenDepth = list->getInnerContainerSize().height + list->getInnerContainerPosition().y;
        // The cast drops a partly seen row, so one of the two extra rows makes up for it and the
        // other is made in advance. Depth 400 with rows of 160 gives 2 + 2 = 4 rows.
        const int rows = static_cast<int>(seenDepth / rowSize.height) + 2;
        while (made < std::min(count, rows * options.columns)) add(made++);
    }

    void add(int index) const {
        Widget* row = list->getItem(index / options.columns);
        if (!row) return;
        ItemThumbNode* thumb = ItemThumbNode::createNode();
        thumb->setName(fmt::format("{}{}", options.namePrefix, index));
        thumb->setTag(index);
        row->addChild(thumb);
        // Must run before the placing below, which reads the thumbnail's size once its picture is
        // set.
        setup(thumb, index);
        thumb->setPosition(gridCellPosition(options, rowSize, thumb->getThumbSize().width, index % options.columns));
        thumb->setSwallowTouches();
    }
};

}  // namespace

Vec2 gridCellPosition(const GridOptions& options, Size rowSize, float cellWidth, int column) {
    const auto step = static_cast<float>(column);
    if (options.firstCell) return {options.firstCell->x + options.cellPitch * step, options.firstCell->y};
    // With a width of 100, column 2 is centred at 5 + 50 + 105 * 2 = 265.
    return {kCellGap + cellWidth / 2 + (cellWidth + kCellGap) * step, rowSize.height * kThumbHeightShare};
}

const char* stripePath(int index) {
    return index % 2 == 0 ? "Img/Common/inner_frame_line1.png" : "Img/Common/inner_frame_line2.png";
}

Layout* pushStripedRow(ListView* list, Size size, Node* content) {
    if (!list) return nullptr;
    auto* row = create<Layout>(size);
    // Counted before the row is appended, so the first row has index 0.
    row->setBackGroundImage(stripePath(list->getItemCount()));
    row->setTouchEnabled(true);
    row->addChild(content);
    list->pushBackCustomItem(row);
    return row;
}

void fillThumbGrid(ListView* list, int count, GridOptions options, Callback<void(ItemThumbNode*, int)> setup) {
    if (!list) return;
    // The grower of an earlier fill would otherwise go on adding its own thumbnails to the new
    // rows.
    list->unschedule(kGrowKey);
    list->removeAllItems();
    list->setVisible(count > 0);
    if (count <= 0) return;

    const Size view = list->getContentSize();
    const Size rowSize{view.width - options.rowInset,
                       options.rowHeight > 0 ? options.rowHeight : view.height / options.rowsInView};
    for (int first = 0; first < count; first += options.columns) {
        pushStripedRow(list, rowSize)->setName(fmt::format("layout{}", first));
    }
    // Its index lies past the last thumbnail's row, so the grower never fills it.
    if (options.spacerRow) list->pushBackCustomItem(create<Layout>(rowSize));
    list->jumpToTop();

    const auto grower = std::make_shared<GridGrower>(GridGrower{list, count, options, rowSize, std::move(setup)});
    list->scheduleEachFrame(kGrowKey, [grower](float) { grower->grow(); });
    grower->grow();
}

ItemThumbNode* gridThumb(const ListView* list, int index) {
    ItemThumbNode* found = nullptr;
    forEachGridThumb(list, [&](ItemThumbNode* thumb, int each) {
        if (each == index) found = thumb;
    });
    return found;
}

void forEachGridThumb(const ListView* list, const Callback<void(ItemThumbNode*, int)>& visit) {
    if (!list) return;
    for (const Widget* row : list->getItems()) {
        for (Node* child : row->getChildren()) {
            if (auto* thumb = dynamic_cast<ItemThumbNode*>(child)) visit(thumb, thumb->getTag());
        }
    }
}

}  // namespace Scenes
