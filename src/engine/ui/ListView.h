#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

/// A scroll view that keeps its rows laid out end to end, from the top or from the left, at all times.
///
/// A tap on a touch-enabled row selects it, unless a button on the row swallows the tap.
class ListView : public ScrollView {
public:
    enum class EventType { SelectionStart, SelectionEnd };

    ~ListView() override;

    /// A widget given to `addChild` becomes a row too.
    void pushBackCustomItem(Widget* item) { addChild(item); }
    void setItemModel(Text* model) { model_ = model; }
    /// Appends a copy of the item model and gives it; null without a model.
    Text* pushBackDefaultItem();
    void removeAllItems() { removeAllChildren(); }

    const std::vector<Widget*>& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Null when out of range.
    Widget* getItem(int index) const;
    /// -1 when it is not a row.
    int getIndex(const Node* item) const;
    void setItemsMargin(float margin);
    void setDirection(Direction direction) override;

    /// -1 until a row has been touched, and after the list is cleared.
    int getCurSelectedIndex() const { return getIndex(selected_); }
    /// Takes the place of the former listener.
    void addEventListener(Callback<void(EventType type, int index)> listener) { selectListener_ = std::move(listener); }
    /// The same, for a listener that wants only the ends of selections.
    void onItemSelected(Callback<void(int index)> listener);

    /// Bring the point `anchor` of a row to the same point of the view: {0, 0} aligns their bottom left corners.
    void jumpToItem(int index, Vec2 anchor = kAnchorCenter) { jumpTo(positionOfItem(index, anchor)); }
    void scrollToItem(int index, Vec2 anchor = kAnchorCenter, float seconds = kScrollSeconds) {
        scrollTo(positionOfItem(index, anchor), seconds);
    }
    /// Makes every drag end with a row, which may be the first or the last, exactly in the middle.
    void setCenterSnapEnabled(bool enabled) { snaps_ = enabled; }

protected:
    void attachChild(Node* child, int z) override;
    void onChildLeaving(Node* child) override;
    void onResized() override;
    bool onDescendantTouch(Widget& sender, TouchEventType type, const Touch& touch) override;
    Rect limits() const override;
    Vec2 restingPlace(Vec2 glideEnd) override;

    /// The container's position that `jumpToItem` aims at; the present one for an index out of range.
    Vec2 positionOfItem(int index, Vec2 anchor = kAnchorCenter) const;
    /// The row nearest to the middle when the container is at `position`; -1 without rows.
    int itemNearestTo(Vec2 position) const;

private:
    friend class Widget;

    void doLayout();
    bool isNearView(const Widget& item) const;
    Widget* rowSelectedBy(Widget& sender) const;

    std::vector<Widget*> items_;
    RefPtr<Text> model_;
    Widget* selected_ = nullptr;
    bool selecting_ = false;
    float margin_ = 0;
    bool snaps_ = false;
    Callback<void(EventType, int)> selectListener_;
};

}  // namespace engine
