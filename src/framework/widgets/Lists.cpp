#include "framework/widgets/Lists.h"

namespace Scenes {
namespace {

constexpr const char* kGrowKey = "growThumbGrid";
constexpr float kScrollBarRoom = 22;
// Above the middle, to leave room for the text under the picture.
constexpr float kThumbHeightShare = 0.55f;

/// Makes a grid's thumbnails as far down as the player has scrolled.
struct GridGrower {
    ListView* list;
    int count;
    GridOptions options;
    Size rowSize;
    Callback<void(ItemThumbNode*, int)> setup;
    int made = 0;

    void grow() {
        const float seenDepth = list->getInnerContainerSize().height + list->getInnerContainerPosition().y;
        const int rows = static_cast<int>(seenDepth / rowSize.height) + 2;
        while (made < std::min(count, rows * options.columns)) add(made++);
    }

    void add(int index) const {
        Widget* row = list->getItem(index / options.columns);
        if (!row) return;
        const float pitch = rowSize.width / static_cast<float>(options.columns);
        ItemThumbNode* thumb = ItemThumbNode::createNode();
        thumb->setName(fmt::format("{}{}", options.namePrefix, index));
        thumb->setTag(index);
        thumb->setPosition({pitch * (index % options.columns + 0.5), rowSize.height * kThumbHeightShare});
        row->addChild(thumb);
        setup(thumb, index);
        thumb->setSwallowTouches();
    }
};

}  // namespace

const char* stripePath(int index) {
    return index % 2 == 0 ? "Img/Common/inner_frame_line1.png" : "Img/Common/inner_frame_line2.png";
}

Layout* pushStripedRow(ListView* list, Size size, Node* content) {
    if (!list) return nullptr;
    auto* row = create<Layout>(size);
    row->setBackGroundImage(stripePath(list->getItemCount()));
    row->setTouchEnabled(true);
    row->addChild(content);
    list->pushBackCustomItem(row);
    return row;
}

void fillThumbGrid(ListView* list, int count, GridOptions options, Callback<void(ItemThumbNode*, int)> setup) {
    if (!list) return;
    list->unschedule(kGrowKey);
    list->removeAllItems();
    list->setVisible(count > 0);
    if (count <= 0) return;

    const Size view = list->getContentSize();
    const Size rowSize{view.width - (list->isScrollBarEnabled() ? kScrollBarRoom : 0),
                       view.height / options.rowsInView};
    for (int first = 0; first < count; first += options.columns) {
        pushStripedRow(list, rowSize)->setName(fmt::format("layout{}", first));
    }
    list->pushBackCustomItem(create<Layout>(rowSize));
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
