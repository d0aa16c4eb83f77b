/*
 * Builds popups that show a large picture with a name and a message, closed by a single "OK" or
 * answered with a yes/no pair. The model is filled first; `initView` then loads the layout, puts
 * the picture in "itemNode", stacks the texts below it and hands the content to the subclass's
 * `setPopup`, which picks the buttons. `decidedCallback` runs once the popup has closed. The shine
 * effects look up "itemNode" below the owner, so they add nothing until `initView` has run.
 */
#include "framework/popup/PopupThumbNode.h"

#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/base/Cursol.h"

namespace Scenes {
namespace {

constexpr float kPictureScale = 1.3f;
constexpr float kTextDrop = Define::ItemThumb::SIZES[ThumbSize::Large].height + 10;
// The effects are children of "itemNode", which `initView` scales by 1.3, so glitter ends up at
// 1.5 * 1.3 = 1.95 and a shine at 2 * 1.3 = 2.6.
constexpr float kGlitterScale = 1.5f;
constexpr float kShineScale = 2;
constexpr Color kRayColor{249, 184, 65};

void pointAtInTutorial(const PopupNode& popup, std::string_view button) {
    if (UserData::getInstance()->isTutorial())
        pointAt(popup.getView()->part(button), "tutorialCellCursol", CursolType::Top);
}

}  // namespace

void PopupThumbModel::setupItemId(ThumbType type, Id id) {
    using namespace DataBase;
    thumbType = type;
    itemId = id;
    // A type without a branch here leaves the name as it was, empty by default, and an empty name
    // hides its label. Only equipment sets a rarity.
    if (type == ThumbType::Material) name = MItemDao::getInstance()->selectById(id).name;
    if (type == ThumbType::Food) name = MFoodDao::getInstance()->selectById(id).name;
    if (type == ThumbType::Present) name = MPresentDao::getInstance()->selectById(id).name;
    if (type == ThumbType::Equip) {
        const MEquip equip = MEquipDao::getInstance()->selectById(id);
        name = equip.name;
        rarity = equip.rarity;
    }
}

void PopupThumbModel::setupItemData(const ValueMap& item) {
    itemId = UtilTool::getInt(item, "item_id", -1);
    name = UtilTool::getString(item, "name");
    rarity = UtilTool::getInt(item, "rarity", -1);
}

void PopupThumbView::initView() {
    Node* content = load("Scene/Common/PopupConfirmNode.csb");
    if (Node* place = widget("itemNode")) {
        place->addChild(createPicture());
        place->setScale(kPictureScale);
        showTexts(place->getPositionY() - kTextDrop);
    }
    popup_ = setPopup(content);
    owner()->addChild(popup_);
}

Node* PopupThumbView::createPicture() const {
    const PopupThumbModel& model = *getModel();
    if (model.itemThumb) return model.itemThumb;
    if (!model.imgPath.empty()) return create<Sprite>(std::string_view(model.imgPath));
    return ItemThumbNode::createPicture(model.thumbType, model.itemId, ThumbSize::Large);
}

void PopupThumbView::showTexts(float top) {
    const PopupThumbModel& model = *getModel();
    if (auto* name = widget<Text>("txtItemName")) {
        name->setVisible(!model.name.empty());
        name->setString(model.name);
        name->setTextColor(model.emphasis ? Colors::kWarning : Colors::kInk);
        name->setPositionY(top);
        // The height is read after the text is set. A hidden name takes no room: from a top of 50,
        // a name 30 high puts the message at 20, and no name leaves it at 50.
        if (name->isVisible()) top -= name->getContentSize().height;
    }
    if (auto* message = widget<Text>("txtMsg")) {
        message->setString(model.message);
        message->setPositionY(top);
    }
}

void PopupThumbView::showShine1Effect() {
    Node* place = probe(owner(), "itemNode");
    if (!place) return;
    Node* glitter = SSEffectNode::createGlitter();
    glitter->setScale(kGlitterScale);
    place->addChild(glitter);
}

void PopupThumbView::showShine2Effect() {
    UtilScene::setImgColor(addShine("Scene/Common/Effect/Shine1Node.csb", -1), "img", kRayColor);
}

void PopupThumbView::showShine3Effect() { addShine("Scene/Common/Effect/Shine3Node.csb", 0); }

// The picture has the default z of 0, so -1 draws behind it, while 0 draws in front because the
// shine is added later.
Node* PopupThumbView::addShine(const char* file, int z) {
    Node* place = probe(owner(), "itemNode");
    Node* shine = place ? UtilScene::loadCSB(file) : nullptr;
    if (!shine) return nullptr;
    shine->setScale(kShineScale);
    place->addChild(shine, z);
    UtilScene::playAnimationFrame(shine, file, 0, true, kHalfSpeed);
    return shine;
}

PopupNode* PopupThumbOneBtnView::setPopup(Node* content) {
    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithOneBtn(content, PopupType::Middle, false, "", "OK");
    // "OK" has no callback of its own and simply closes the popup; the decision follows from the
    // closing.
    popup->closedCallback = whileAlive([this] { decidedCallback(); });
    pointAtInTutorial(*popup, "btnCenter");
    return popup;
}

void PopupThumbOneBtnNode::removeChild(Node* child, bool cleanup) {
    // Compared before the base call, after which the weak reference to the popup may be empty. The
    // null check keeps a null child from matching a popup that is not built yet.
    const bool isPopup = child && child == getPopupNode();
    PopupThumbNode::removeChild(child, cleanup);
    // Comes last, because leaving the parent may destroy this node.
    if (isPopup) removeFromParent(cleanup);
}

PopupNode* PopupThumbTwoBtnView::setPopup(Node* content) {
    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithTwoBtn(content, PopupType::Middle, false, "", "はい", "いいえ");
    // The left button gets no callback, so it closes without deciding.
    popup->btnRightCallback = [popup, decided = whileAlive([this] { decidedCallback(); })] {
        popup->closeThen(decided);
    };
    if (UserData::getInstance()->isTutorial()) popup->setLeftButtonEnable(false);
    pointAtInTutorial(*popup, "btnRight");
    return popup;
}

}  // namespace Scenes
