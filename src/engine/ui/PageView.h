#pragma once

#include "engine/ui/ListView.h"

namespace engine {

/// A horizontal list whose rows have the view's size and are turned one at a time.
class PageView : public ListView {
public:
    PageView();

    void addPage(Widget* page) { addChild(page); }
    void removeAllPages() { removeAllItems(); }

    /// The page that is shown or being turned to; -1 without pages.
    int getCurrentPageIndex() const { return std::min(page_, getItemCount() - 1); }
    /// At once and without an event. Both ignore an index out of range.
    void setCurrentPageIndex(int index);
    void scrollToPage(int index);
    /// Called with the current page when a swipe or `scrollToPage` has come to rest.
    void addEventListener(Callback<void(int page)> listener) { turnListener_ = std::move(listener); }

protected:
    void attachChild(Node* child, int z) override;
    void onChildLeaving(Node* child) override;
    Vec2 restingPlace(Vec2 glideEnd) override;
    void onScrollEnded() override { turnListener_(getCurrentPageIndex()); }

private:
    int page_ = 0;
    Callback<void(int)> turnListener_;
};

}  // namespace engine
