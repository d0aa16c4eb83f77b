/*
 * Lets the player pick the order of a list and remembers it per kind of list. The node joins the
 * two halves: the model reads and writes the stored order, and the view shows labels and folds the
 * panel. A tap on an order goes through selectSortType, which stores it, updates the label and
 * starts closing; selectedCallback runs only when the closing animation is over. The model's sort
 * must be set before anything else is asked of it, since key and labels depend on it.
 */
#include "framework/widgets/SortItemNode.h"

#include <span>

#include "engine/services/UserDefault.h"
#include "framework/widgets/Tabs.h"

namespace Scenes {

using namespace Define::Sort;

namespace {

constexpr const char* kFile = "Scene/Common/SortItem/SortItemNode.csb";
constexpr const char* kOrderButtons = "btnSortItem";

struct Kind {
    const char* key;
    std::span<const char* const> labels;
};

// Each kind has its own key, so choosing an order for food leaves that of equipment alone. A
// changed key would lose what players have stored under it.
Kind kindOf(Sort sort) {
    switch (sort) {
        case Sort::Equip: return {"sortE", EQUIP_LABELS};
        case Sort::Food: return {"sortF", FOOD_LABELS};
        case Sort::PresentEvent: return {"sortPEv", PRESENT_EVENT_LABELS};
        case Sort::PresentNormal: return {"sortPN", PRESENT_NORMAL_LABELS};
        default: return {"sortM", MATERIAL_LABELS};
    }
}

}  // namespace

int SortItemModel::getSortType() {
    const int stored = UserDefault::getInstance()->getIntegerForKey(kindOf(sort).key);
    order_ = stored >= 0 && stored < getSortTypeCount() ? stored : 0;
    return order_;
}

// The order is not checked here; getSortType does that when it reads it back.
void SortItemModel::setSortType(int order) {
    UserDefault::getInstance()->setIntegerForKey(kindOf(sort).key, order);
    UserDefault::getInstance()->flush();
    order_ = order;
}

int SortItemModel::getSortTypeCount() const { return static_cast<int>(kindOf(sort).labels.size()); }

std::string SortItemModel::getDispSortType(int order) const {
    return order >= 0 && order < getSortTypeCount() ? kindOf(sort).labels[static_cast<std::size_t>(order)] : "";
}

void SortItemView::initView() {
    UtilScene::playAnimationName(loadIntoOwner(kFile), kFile, "stay", false);
    bind("btnSort", &sortCallback);
    bindTabs(root(), kOrderButtons, &orderCallback, {.bounce = false});
}

// Buttons count from 1 and orders from 0. With 4 labels, button 5 asks for order 4, gets an empty
// title and is hidden.
void SortItemView::setSortButtonName() {
    forEachNumbered<Button>(root(), kOrderButtons, [this](Button* button, int number) {
        button->setTitleText(getModel()->getDispSortType(number - 1));
        button->setVisible(number <= getModel()->getSortTypeCount());
    });
}

// Reading the order here also refreshes the model's current one, which the typed getters rely on
// after load.
void SortItemView::setSelectedSortName() {
    setText("lblSortName", getModel()->getDispSortType(getModel()->getSortType()));
}

void SortItemView::setButtonEnable(bool enabled) {
    forEachNumbered<Button>(root(), kOrderButtons, [enabled](Button* button, int) { button->setEnabled(enabled); });
    setEnabled("btnSort", enabled, false);
}

// state_ is never Toggle, so Toggle always gets past the first check and flips the panel. Closing
// a closed panel returns at once, without closedCallback. The buttons stay disabled until the
// animation ends, so that no tap lands halfway.
void SortItemView::playAnimation(State wanted) {
    if (wanted == state_) return;
    const bool opens = state_ == State::Closed;
    state_ = opens ? State::Open : State::Closed;
    setButtonEnable(false);
    playThen(root(), kFile, opens ? "open" : "close", whileAlive([this, opens] {
                 setButtonEnable(true);
                 if (!opens) closedCallback();
             }));
}

// The callbacks look up selectedCallback and sortButtonCallback when they run, so an owner may set
// them afterwards.
void SortItemNode::createModule() {
    initModule();
    getView()->orderCallback = [this](int order) { selectSortType(order); };
    getView()->closedCallback = [this] { selectedCallback(); };
    getView()->sortCallback = [this] {
        sortButtonCallback();
        getView()->playAnimation(SortItemView::State::Toggle);
    };
}

void SortItemNode::load(Sort sort) {
    getModel()->sort = sort;
    getView()->setSortButtonName();
    getView()->setSelectedSortName();
}

void SortItemNode::selectSortType(int order) {
    getModel()->setSortType(order);
    getView()->setSelectedSortName();
    closeSortItem();
}

// Leaves the view as it is; the label and buttons follow at the next load.
void SortItemNode::setSelectedSortType(int order, Sort sort) {
    getModel()->sort = sort;
    getModel()->setSortType(order);
}

}  // namespace Scenes
