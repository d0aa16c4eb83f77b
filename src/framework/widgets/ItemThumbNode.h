#pragma once

#include "data/player/TCostume.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TItem.h"
#include "data/player/TPresent.h"
#include "define/Items.h"
#include "framework/base/Triad.h"

namespace Scenes {

using Define::ItemThumb::ThumbSize;
using Define::ItemThumb::ThumbType;

/// The thing that a thumbnail shows: its master row and, with `userData`, the player's row.
class ItemThumbModel : public Model {
public:
    void loadThumbData(bool userData);
    /// Reads a row of the item master, which decides the type.
    void setItemThumbItemType(Id id, bool userData);

    std::string getItemName() const { return name_; }
    /// -1 without the player's data.
    int getCount() const { return userData_ ? count_ : -1; }
    int getMaxCount() const;
    const DataBase::EquipData& getEquipData() const { return equip_; }
    std::int64_t getRarity() const { return equip_.first.rarity; }
    bool isMaxLevel() const;
    /// The cat that wears it; not positive when there is none.
    Id getCatId() const;
    std::string getPicturePath() const;

    ThumbType thumbType = ThumbType::None;
    ThumbSize thumbSize = ThumbSize::Large;
    Id itemId = -1;
    Id serialId = -1;
    Id equipCatId = -1;
    /// For the owner's own use.
    std::string filterString;

private:
    void loadEquip();
    template <class MasterDao, class Data, class Row>
    void loadStock(const Data& owned, int Row::*count);

    std::string name_;
    int count_ = 0;
    DataBase::EquipData equip_;
    bool userData_ = false;
};

/// The picture of a thumbnail and the marks around it.
class ItemThumbView : public View<ItemThumbModel> {
public:
    /// Replaces the picture and all its marks.
    void load();
    void showItemName() { showLabel("lblName", getModel()->getItemName()); }
    void showFavoriteIcon();
    void showCharIcon();
    void showEquipPartsIcon(Define::EquipType part, bool visible);
    void showUnderText(const std::string& text, Color color);
    void setUnderTextColor(Color color);
    void showGlayoutFilter(bool grey);
    /// These do nothing before the first `load`.
    void showPart(std::string_view name, bool visible);
    Button* button() const { return probe<Button>(root(), "btn"); }

    Callback<void(const Widget&, TouchEventType)> touchCallback;

private:
    void showPicture(std::string_view name, const std::string& path);
    void showLabel(std::string_view name, const std::string& text);
    void showPlate();
    void showLevel();
};

/// The square picture of something the player can own, centred on its position.
///
/// A disabled button shows as a pink frame, which is how lists mark the thumbnail in focus; `setPictureOnly` hides it.
class ItemThumbNode : public NodeTriad<ItemThumbNode, ItemThumbModel, ItemThumbView> {
public:
    /// A thumbnail from master data that takes no touches.
    static ItemThumbNode* createPicture(ThumbType type, Id id, ThumbSize size);
    static ThumbType getThumbType(Define::ObjectType type, Id id);

    void createModule();

    void showThumbnail(ThumbType type, Id id, ThumbSize size, bool userData);
    /// A material, a currency or the ticket.
    void showItemThumbnail(Id itemId, ThumbSize size, bool userData);
    void showEquipThumbnail(Id serialId, ThumbSize size, bool userData);
    void showCostumeThumbnail(Id costumeId, ThumbSize size, bool userData) {
        showThumbnail(ThumbType::Costume, costumeId, size, userData);
    }
    Size getThumbSize() const { return Define::ItemThumb::SIZES[getModel()->thumbSize]; }

    void selectThumb() { setDispSelectedFiter(selected_ = true); }
    void normalThumb() { setDispSelectedFiter(selected_ = false); }
    bool isSelectThumb() const { return selected_; }
    void setDispSelectedFiter(bool visible) { getView()->showPart("selectedNode", visible); }
    void setDispGlayoutFiter(bool grey) { getView()->showGlayoutFilter(grey); }
    void setBaseSelectVisible(bool visible) { getView()->showPart("iconBaseSelect", visible); }
    void setThumbBgVisible(bool visible) { getView()->showPart("imgItemBg", visible); }
    void setCountTxtVisible(bool visible) { getView()->showPart("lblCnt", visible); }

    void setBtnEnable(bool enabled);
    void setBtnVisible(bool visible) { getView()->showPart("btn", visible); }
    /// Disables and hides the button.
    void setPictureOnly();
    /// Lets touches through to what lies beneath.
    void setSwallowTouches();

    /// Unlike `showCharIcon`, this ignores an id that is not positive.
    void setEquipCatId(Id catId);
    void showCharIcon(Id catId);
    void setEquipPartsId(bool visible) { setEquipPartsId(getModel()->getEquipData().first.type, visible); }
    void setEquipPartsId(Define::EquipType part, bool visible) { getView()->showEquipPartsIcon(part, visible); }
    /// The mark follows the piece's own flag, whatever the argument.
    void showFavoriteIcon(bool = true) { getView()->showFavoriteIcon(); }
    /// Takes the place of the level. It hangs 24 points below the picture.
    void showUnderText(const std::string& text, Color color = kWhite) { getView()->showUnderText(text, color); }
    void setUnderTextColor(Color color) { getView()->setUnderTextColor(color); }

    void pressedTap() { tapCallback(); }
    void pressedLongTap() { longTapCallback ? longTapCallback() : tapCallback(); }
    /// Starts the repeat, if there is a `pressingCallback`.
    bool pressingExec();
    void stopPressingExec();

    Callback<> tapCallback, longTapCallback;
    /// Runs at the press and then ten times a second, in place of a tap.
    Callback<> pressingCallback;
    Callback<> pressingEndCallback;

private:
    void onTouch(const Widget& button, TouchEventType type);

    UnixTime pressedAt_ = 0;
    bool pressing_ = false;
    bool selected_ = false;
};

}  // namespace Scenes
