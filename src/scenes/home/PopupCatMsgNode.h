#pragma once

#include "framework/base/Triad.h"
#include "framework/widgets/ThumbManager.h"
#include "net/Backyard.h"

namespace Scenes {

/// One line of a conversation, without its time. The speakers take turns on the right and on the left.
Node* createCatMsgRow(std::size_t index, Id catId, ThumbnailCat face, const std::string& text);

/// What happened in the garden while the player was away, newest first.
class PopupCatMsgModel : public Model {
public:
    void initModel() { getData(); }

    const std::vector<Network::CatMessage>& getCatMessage() const { return messages_; }
    /// Whether the last message is the advertisement.
    bool getIsAd() const { return isAd_; }

private:
    /// Also tells the server that the messages have been read.
    void getData();

    std::vector<Network::CatMessage> messages_;
    bool isAd_ = false;
};

/// The messages as a conversation, with the cats on alternate sides.
class PopupCatMsgView : public View<PopupCatMsgModel> {
public:
    void initView() override;

    Callback<> closeCallback;

private:
    Node* createRow(std::size_t index) const;
};

/// The popup that lists the cats' messages.
class PopupCatMsgNode : public NodeTriad<PopupCatMsgNode, PopupCatMsgModel, PopupCatMsgView> {
public:
    void createModule();
};

}  // namespace Scenes
