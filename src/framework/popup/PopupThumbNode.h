#pragma once

#include "audio/SoundManager.h"
#include "framework/popup/PopupNode.h"
#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {

/// What a thumbnail popup says, and its picture: a ready thumbnail, else an image, else the item.
struct PopupThumbModel : Model {
    void setupItemId(ThumbType type, Id id);
    /// Reads "item_id", "name" and "rarity".
    void setupItemData(const ValueMap& item);

    std::string message;
    std::string name;
    bool emphasis = false;
    RefPtr<ItemThumbNode> itemThumb;
    std::string imgPath;
    ThumbType thumbType = ThumbType::None;
    Id itemId = -1;
    std::int64_t rarity = -1;
};

/// A large picture with a name and a message below it, in a popup whose buttons a subclass chooses.
class PopupThumbView : public View<PopupThumbModel> {
public:
    void initView() override;
    PopupNode* getPopupNode() const { return popup_; }

    /// Glitter over the picture; golden rays behind it; twinkles in front of it.
    void showShine1Effect();
    void showShine2Effect();
    void showShine3Effect();

    Callback<> decidedCallback;

protected:
    virtual PopupNode* setPopup(Node* content) = 0;

private:
    Node* createPicture() const;
    void showTexts(float top);
    Node* addShine(const char* file, int z);

    WeakRef<PopupNode> popup_;
};

class PopupThumbOneBtnView : public PopupThumbView {
    PopupNode* setPopup(Node* content) override;
};

class PopupThumbTwoBtnView : public PopupThumbView {
    PopupNode* setPopup(Node* content) override;
};

/// What the two thumbnail popups share. Each `show` builds the popup and plays the sound; the caller adds the node.
template <class Self, class ViewType>
class PopupThumbNode : public NodeTriad<Self, PopupThumbModel, ViewType> {
public:
    using Str = const std::string&;

    void createModule() {
        this->getView()->decidedCallback = [this] { onDecided(); };
    }

    void show(ThumbType type, Id itemId, Str message, const Sound::Name& sound) {
        this->getModel()->setupItemId(type, itemId);
        createView(message, sound);
    }

    void show(ThumbType type, const ValueMap& item, Str message, const Sound::Name& sound) {
        this->getModel()->thumbType = type;
        this->getModel()->setupItemData(item);
        createView(message, sound);
    }

    /// The same with the name in red.
    template <class Item = ValueMap>
    void showEmphasis(ThumbType type, const Item& item, Str message, const Sound::Name& sound) {
        this->getModel()->emphasis = true;
        show(type, item, message, sound);
    }

    void showImg(Str path, Str message, const Sound::Name& sound) {
        this->getModel()->imgPath = path;
        createView(message, sound);
    }

    void showImg(ItemThumbNode* thumb, Str message, const Sound::Name& sound) {
        this->getModel()->itemThumb = thumb;
        createView(message, sound);
    }

    PopupNode* getPopupNode() const { return this->getView()->getPopupNode(); }

    /// Runs after the popup has closed.
    Callback<> onDecided;

private:
    void createView(Str message, const Sound::Name& sound) {
        this->getModel()->message = message;
        this->getView()->initView();
        Sound::SoundManager::getInstance()->playSE(sound);
    }
};

/// Announces a result with "OK". Any way of closing it counts as deciding.
class PopupThumbOneBtnNode : public PopupThumbNode<PopupThumbOneBtnNode, PopupThumbOneBtnView> {
public:
    void showShine1Effect() { getView()->showShine1Effect(); }
    void showShine2Effect() { getView()->showShine2Effect(); }

    /// No caller keeps the notice once it has been read, so it leaves with its popup rather than stay an empty shell.
    void removeChild(Node* child, bool cleanup = true) override;
};

/// Asks "はい" or "いいえ". Only "はい" decides, and in the tutorial it is the only answer.
class PopupThumbTwoBtnNode : public PopupThumbNode<PopupThumbTwoBtnNode, PopupThumbTwoBtnView> {
public:
    void showShine3Effect() { getView()->showShine3Effect(); }
};

}  // namespace Scenes
