#pragma once

#include <optional>

#include "scenes/home/GardenParts.h"
#include "scenes/home/PopupCatModel.h"

namespace Scenes {

class SSCatNode;

/// The cat on its cushion with its hearts, purr gauge and order. The offers and the order are in PopupCatOffers.cpp.
class PopupCatView : public View<PopupCatModel> {
public:
    void initView() override;
    void showPopupCat();
    void changeBackGround();
    void setEnableStroke(bool enabled) { strokeLock_ = !enabled; }
    /// The gauge is full, so a stroke costs no heart and sends nothing.
    bool getIsFreeStroke() const { return isFreeStroke_; }

    /// Fills the gauge and lets the cat react.
    void showStroke();
    /// Shows the hearts, and counts down to the next.
    void updateStroke();
    void showAddStrokeEndCoin();
    void showAddStrokeEndVideo();
    void showOrderConfirmPopup();

    Callback<> closeCallback, detailCallback, clothCallback;
    Callback<> strokeCallback, shortStoryCallback;
    Callback<> addByCoinCallback, addByVideoCallback;
    Callback<void(bool hasPresents)> orderCallback;

private:
    void showFood();
    void showCatState();

    void updateStrokeInfo();
    void showHearts(int count, const std::string& time);
    void showHeartGauge(int count);

    void setStrokeEvent();
    bool canStroke() const { return !strokeLock_ && (hasHearts_ || isFreeStroke_); }
    bool showFinger(Vec2 world);
    void onFingerMoved(const Touch& touch);

    void updateGorogoroValue();
    void showGorogoroText();
    void setGorogoroAnim();
    void endGorogoroAnim();
    void updateEnableStroke();
    void playAnim();
    void playEffect();

    void showAddSroke();
    void offerCoin();
    void offerShop();
    void offerVideo();
    void playVideo();
    PopupNode* ask(Node* content, Callback<> onYes);
    void markAsOffer(PopupNode* popup);
    void closeOffer();

    void checkOrder();
    void setupOrderView();
    void showOrder();
    void playOrderCutin();
    void endOrderCutin();

    std::optional<LoadedSheet> sheet_;
    WeakRef<SSCatNode> cat_;
    WeakRef<PopupNode> offer_;
    StrokeGesture gesture_;
    int tutorialStrokes_ = 0;
    bool isReacting_ = false;
    bool isGaugeMoving_ = false;
    bool hasHearts_ = false;
    bool isFreeStroke_ = false;
    bool strokeLock_ = false;
};

}  // namespace Scenes
