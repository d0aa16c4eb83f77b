/*
 * Charts a cat's liking for the foods, two cells to a row on a chequered ground. The popup and its
 * empty list are made in initView; the node's showFavoriteFoodList then has the model fetch the
 * foods and the view append them. Call that once per popup, as rows are added without clearing
 * earlier ones.
 */
#include "scenes/cat/CatFoodListNode.h"

#include "framework/Prelude.h"
#include "framework/widgets/Lists.h"

namespace Scenes {
namespace {

constexpr int kFoodColumns = 2;
constexpr float kFoodRowHeight = 100;
constexpr float kCellPitch = 590;

Layout* createChequeredRow(float width, int index) {
    auto* row = create<Layout>(Size{width, kFoodRowHeight});
    const Size half{width / kFoodColumns, kFoodRowHeight};
    for (int column = 0; column < kFoodColumns; ++column) {
        // Row 0 uses numbers 0 and 1, row 1 uses 1 and 2, so neighbours beside and below differ by
        // one.
        auto* ground = create<ImageView>(stripePath(index + column));
        ground->setScale9Enabled(true);
        ground->setContentSize(half);
        // Places the centre of each half: column 1 lands at 1.5 halves, three quarters of the
        // width.
        ground->setPosition(half.at({column + 0.5, 0.5}));
        row->addChild(ground);
    }
    return row;
}

Node* createCell(const CatFoodListModel::FavoriteData& favorite, int column) {
    const DataBase::MFood& food = favorite.first;
    Node* cell = UtilScene::loadCSB("Scene/CatList/CatFoodListCellNode.csb");
    if (!cell) return nullptr;
    UtilScene::addChildNode(cell, "nodeFood",
                            ItemThumbNode::createPicture(ThumbType::Food, food.food_id, ThumbSize::Medium));
    UtilScene::setText(cell, "txtName", food.name);
    // Paws count from 1, so rank 3 shows paws 1 to 3 and hides the later ones.
    forEachNumbered(cell, "imgNikukyu", [&](Node* paw, int rank) { paw->setVisible(rank <= favorite.second.rank); });
    cell->setPosition({kCellPitch * static_cast<float>(column), 0});
    return cell;
}

}  // namespace

void CatFoodListView::initView() {
    PopupNode* popup = PopupNode::createNode();
    popup->addContent(load("Scene/CatList/CatFoodListNode.csb"), PopupType::Large, true, "ゴハン好み表");
    owner()->addChild(popup);
}

void CatFoodListView::showFavoriteFoodList() {
    auto* list = widget<ListView>("list");
    if (!list) return;
    const auto& favorites = getModel()->getFavoriteDataList();
    for (int index = 0; index < std::ssize(favorites); ++index) {
        const int row = index / kFoodColumns, column = index % kFoodColumns;
        // Only the first column opens a row. Index 4 opens row 2, and index 5 joins it as column
        // 1.
        if (column == 0) list->pushBackCustomItem(createChequeredRow(list->getContentSize().width, row));
        list->getItem(row)->addChild(createCell(favorites[index], column));
    }
}

void CatFoodListNode::showFavoriteFoodList(Id charId) {
    getModel()->getData(charId);
    getView()->showFavoriteFoodList();
}

}  // namespace Scenes
