/*
 * Gathers the cats' messages and shows them as a conversation in a popup. The model merges the
 * lists held by Backyard, sorts them and puts the advertisement last; the view then makes one row
 * per message, whose index decides the side. The end button goes through closeCallback, and once
 * the popup has closed it takes its owner out of the scene.
 */
#include "scenes/home/PopupCatMsgNode.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "net/CatApi.h"
#include "platform/TapjoyInterface.h"

namespace Scenes {
namespace {

constexpr const char* kPopupName = "popupCatMsg";
constexpr float kMessageHeight = 210;

/// The widgets of one side of a row.
struct Side {
    const char* node;
    const char* picture;
    const char* name;
    const char* balloon;
};

constexpr Side kRight{"nodeMsgRight", "imgCatRight", "txtINameRight", "imgBallonRight"};
constexpr Side kLeft{"nodeMsgLeft", "imgCatLeft", "txtINameLeft", "imgBallonLeft"};

// Even indexes go right, so row 0 is on the right and row 1 on the left.
const Side& sideOf(std::size_t index) { return index % 2 == 0 ? kRight : kLeft; }

}  // namespace

// Turns on just the node of the chosen side, and hides the button, which createRow shows again for
// the advertisement.
Node* createCatMsgRow(std::size_t index, Id catId, ThumbnailCat face, const std::string& text) {
    const Side& side = sideOf(index);
    Node* row = UtilScene::loadCSB("Scene/Home/CatMsg/CatMsgNode.csb");
    UtilScene::setVisibleNode(row, side.node, true);
    UtilScene::setImg(row, side.picture, ThumbManager::getCatThumbPath(catId, face));
    UtilScene::setText(row, side.name, DataBase::MCharacterDao::getInstance()->selectById(catId).name);
    UtilScene::setText(row, "txtMsg", text);
    UtilScene::setVisibleNode(row, "btnAd", false);
    return row;
}

void PopupCatMsgModel::getData() {
    auto* backyard = Network::Backyard::getInstance();
    backyard->isGetCatMessageNormal = false;
    const auto& spoken = backyard->catMessageNormal;
    messages_ = backyard->catMessageAppear;
    messages_.insert(messages_.end(), spoken.begin(), spoken.end());
    // The larger startAt comes first. A stable sort keeps the merge order for equal times, so an
    // appearance stands before a spoken message of the same time.
    std::ranges::stable_sort(messages_, std::greater(), &Network::CatMessage::startAt);

    isAd_ = !backyard->catMessageAd.message.empty();
    // Added after the sort, so that it stays last whatever its startAt is; createRow relies on
    // that place.
    if (isAd_) messages_.push_back(backyard->catMessageAd);

    // The server is told only when there are spoken messages; appearances and the advertisement
    // alone send nothing.
    if (spoken.empty()) return;
    auto* api = Network::CatApi::getInstance();
    // The api object is shared, so a callback left on it by an earlier user is dropped before this
    // request.
    api->completedCallback = nullptr;
    api->messageRead();
}

void PopupCatMsgView::initView() {
    Node* content = load("Scene/Home/CatMsg/PopupCatMsgNode.csb");
    if (auto* list = widget<ListView>("listViewMsg")) {
        for (std::size_t index = 0; index < getModel()->getCatMessage().size(); ++index) {
            auto* row = create<Layout>(Size{list->getContentSize().width, kMessageHeight});
            row->addChild(createRow(index));
            list->pushBackCustomItem(row);
        }
    }
    // Bound by address, because createModule assigns closeCallback only after initModule.
    bind("btnEnd", &closeCallback);

    auto* popup = PopupNode::createNode();
    popup->addContent(content, PopupType::Large, false, Define::Home::CAT_MESSAGE_TITLE);
    // The back key closes the popup itself, without asking the owner.
    popup->closedCallback = [this] { owner()->removeFromParent(); };
    owner()->addChild(popup, 0, kPopupName);
}

Node* PopupCatMsgView::createRow(std::size_t index) const {
    const auto& messages = getModel()->getCatMessage();
    const Network::CatMessage& message = messages[index];
    // With four messages including the advertisement, index 3 passes, as 3 + 1 == 4.
    const bool isAd = getModel()->getIsAd() && index + 1 == messages.size();

    Node* row = createCatMsgRow(index, message.charId, ThumbnailCat::Plain, message.message);
    // An appearance is not speech: it has no balloon, and its text and time get the ink colour
    // below.
    UtilScene::setVisibleNode(row, sideOf(index).balloon, !message.isAppear);
    UtilScene::setText(row, "txtTime", message.dispTime);
    if (message.isAppear) {
        for (const char* text : {"txtMsg", "txtTime"}) UtilScene::setTextColor(row, text, Colors::kInk);
    }

    UtilScene::setVisibleNode(row, "btnAd", isAd);
    if (isAd) {
        bindButton(row, "btnAd", [] { TapjoyInterface::getInstance()->showOfferwallAction(); });
        if (auto* text = find<Text>(row, "txtMsg")) text->setTextVerticalAlignment(VAlign::Top);
    }
    return row;
}

void PopupCatMsgNode::createModule() {
    // The same name under which initView adds the popup to the owner.
    popupName = kPopupName;
    initModule();
    getView()->closeCallback = [this] { closePopup(); };
}

}  // namespace Scenes
