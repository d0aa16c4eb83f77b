/*
 * Connects the present box's buttons to its model and its server calls. `createModule` binds the
 * callbacks and asks for the lists; the view is built only when that answer arrives. Tabs and page
 * arrows change the model and redraw without a request, while receiving sends serial ids and
 * refreshes both model and view from the answer.
 */
#include "scenes/shop/PresentBoxListNode.h"

#include "net/PresentBoxApi.h"

namespace Scenes {

using Network::PresentBoxApi;

void PresentBoxListNode::createModule() {
    using enum PresentBoxListModel::DisplayType;
    PresentBoxListView* view = getView();
    view->closeCallback = [this] { closePopup(); };
    view->tabUnreceivedCallback = [this] { showList(Unreceived); };
    view->tabHistoryCallback = [this] { showList(History); };
    view->prevPageCallback = [this] { turnPage(-1); };
    view->nextPageCallback = [this] { turnPage(1); };
    view->receiveCallback = [this](int row) { pressedCommit(row); };
    view->receiveAllCallback = [this] { sendRewardApi(true); };
    popupName = PresentBoxListView::kPopupName;
    sendListApi();
}

void PresentBoxListNode::sendListApi() {
    PresentBoxApi* api = PresentBoxApi::getInstance();
    // The handler is set before the request goes out, so that no answer can come without one.
    api->whenCompleted(this, [this] {
        getModel()->createListFromAPI();
        getView()->initView();
        reloadView();
    });
    api->sendListApi();
}

void PresentBoxListNode::sendRewardApi(bool wholePage) {
    PresentBoxApi* api = PresentBoxApi::getInstance();
    api->whenCompleted(this, [this] {
        getModel()->createListFromAPI();
        getView()->showRewardPopup();
        reloadView();
    });
    if (wholePage) {
        api->sendReciveApi(getModel()->getSelectedSerialIds());
    } else {
        api->sendReciveApi(getModel()->getSelectedSerialId());
    }
}

void PresentBoxListNode::pressedCommit(int row) {
    // The row has to be stored first, as the single receipt looks up its serial id through this
    // index.
    getModel()->setSelectedIndex(row);
    sendRewardApi(false);
}

void PresentBoxListNode::showList(PresentBoxListModel::DisplayType type) {
    getModel()->setDisplayType(type);
    reloadView();
}

void PresentBoxListNode::turnPage(int step) {
    getModel()->setPageNo(getModel()->getPageNo() + step);
    reloadView();
}

}  // namespace Scenes
