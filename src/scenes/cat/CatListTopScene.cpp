/*
 * Runs the carousel of cats. The ring is filled in the order of the model's list, so an index on
 * one is valid in the other, and frontCat relies on this. Each time the ring comes to rest,
 * setCharaInfo brings the name, buttons, cat form and favourite mark into line with the cat in
 * front. The view only reports taps through callbacks, which createModule connects to the model
 * and to scene changes. A new favourite is sent first and celebrated when the request has
 * completed.
 */
#include "scenes/cat/CatListTopScene.h"

#include <algorithm>

#include "data/player/TStory.h"
#include "framework/Prelude.h"
#include "framework/anim/SSCatNode.h"

namespace Scenes {

using namespace DataBase;

namespace {

constexpr const char* kFavoriteIconFile = "Scene/CatList/FavoriteIconNode.csb";
constexpr const char* kCatFormName = "sSCatNode";
constexpr float kRingWidthInWindows = 3;
constexpr float kRingScale = 0.9f;
constexpr float kFrontScale = 1.05f;
constexpr float kNavigatorRingScale = 1.3f;
constexpr float kNavigatorFrontScale = 1.45f;
constexpr float kNavigatorRingY = -330;
// The navigator's figure is drawn at the size of the others' and stands on its feet, so her holder on the ring
// brings her sizes back to theirs and lifts her back onto the stage, where she shows whole below the title.
constexpr float kNavigatorHolderScale = kRingScale / kNavigatorRingScale;
// Inside a holder scaled by 0.9 / 1.3, about 0.69, the figure's -330 shrinks to about -228.
// Raising the holder by the same amount cancels it.
constexpr float kNavigatorHolderY = -kNavigatorRingY * kNavigatorHolderScale;
constexpr float kCatFormScale = 0.85f;

Id idOf(const CharData& cat) { return cat.first.char_id; }

bool isOpen(Id charId) { return TCharacterDao::getInstance()->isOpenChar(charId); }

bool isFavorite(Id charId) { return charId == UserData::getInstance()->getFavoriteCharId(); }

// The empty pair that stands for no cat has no name either, so it gets no cat form and no
// favourite button.
bool hasCatForm(const MCharacter& cat) { return !isNavigator(cat.char_id) && !cat.name.empty(); }

std::string figureName(Id charId) { return fmt::format("StandChara{}Node", charId); }

float figureScale(Id charId, bool inFront) {
    if (isNavigator(charId)) return inFront ? kNavigatorFrontScale : kNavigatorRingScale;
    return inFront ? kFrontScale : kRingScale;
}

void goHome() { UtilScene::getInstance()->replaceScene(SceneId::HOME, true); }

}  // namespace

void CatListTopModel::initModel() {
    cats_ = TCharacterDao::getInstance()->getCatListCharData();
    // With cats 1, 2, 3, 4 and cat 3 chosen, the order becomes 3, 4, 1, 2. For a cat not in the
    // list the index is the size, and the rotation changes nothing.
    std::rotate(cats_.begin(), cats_.begin() + getCharDataIndex(currentCatId()), cats_.end());
    // Comes after the rotation, so if the navigator was the chosen one, the cat that followed it
    // now leads.
    if (isTutorial()) std::erase_if(cats_, [](const CharData& cat) { return isNavigator(idOf(cat)); });
}

CharData CatListTopModel::getCharData(int index) const {
    return index >= 0 && index < std::ssize(cats_) ? cats_[index] : CharData();
}

int CatListTopModel::getCharDataIndex(Id charId) const {
    // A cat that is not found gives the end, hence the size of the list, which getCharData answers
    // with an empty pair.
    return static_cast<int>(std::ranges::find(cats_, charId, idOf) - cats_.begin());
}

bool CatListTopModel::isNewStory(Id charId) {
    return TStoryDao::getInstance()->countNewStoryTargetChar(charId, StoryType::Main) > 0;
}

void CatListTopModel::updateFavoriteChara(Id charId) {
    CatListApi* api = CatListApi::getInstance();
    // This is also the id that currentCatId reads, so the gallery next opens with this cat in
    // front.
    api->setCharId(charId);
    // The id is captured because the ring may have turned to another cat before the request
    // completes.
    api->whenCompleted(this, [this, charId](auto) { favoriteStoredCallback(charId); });
    api->sendAlbumFavorite();
}

void CatListTopView::setupViewInfo() {
    csbName = "Scene/CatList/CatListTopScene.csb";
    bgmName = Sound::BGM_CAT_GALLERY;
    showHeaderFlag = false;
}

void CatListTopView::initView() {
    BaseView::initView();
    // Even with a delay of 0 this runs on a later update, not here. Until then ring_ is empty,
    // which is why the handlers test it.
    owner()->scheduleOnce("createRing", 0, [this] { createRing(); });
    for (const char* arrow : {"imgArrowL", "imgArrowR"}) showLooping(widget(arrow), true, kArrowButtonFile);
}

void CatListTopView::initBtn() {
    bind("btnHome", &homeCallback);
    for (const auto& [name, tab] : kDetailButtons) {
        bind(name, [this, tab = tab] {
            if (ring_) detailCallback(tab, ring_->getCurrentIndex());
        });
    }
    if (auto* favorite = widget<Button>("btnFavorite")) {
        favorite->addTouchEventListener(whileAlive([this, favorite](auto&&, TouchEventType type) {
            if (type == TouchEventType::Ended) onFavoriteTapped(*favorite);
        }));
    }
}

void CatListTopView::onFavoriteTapped(Widget& button) {
    const Id charId = idOf(frontCat());
    if (!ring_ || isFavorite(charId)) return;
    // Stops a second tap from sending the request again. updateFavorite sets the button's state
    // anew when the front cat is next described.
    button.setEnabled(false);
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
    ButtonTouchHandler::bounce(&button);
    favoriteCallback(charId);
}

void CatListTopView::createRing() {
    const std::vector<CharData>& cats = getModel()->getCharDataList();
    // Without cats there is no ring, and frontCat goes on giving an empty pair.
    if (cats.empty()) return;

    ring_ = create<CircleNode>();
    ring_->setName("circleNode");
    ring_->setViewSize({kRingWidthInWindows * winSize().width, winSize().height});
    ring_->setMoveEnable(cats.size() > 1);
    for (const CharData& cat : cats) {
        auto* place = create<Node>();
        if (isNavigator(idOf(cat))) {
            place->setScale(kNavigatorHolderScale);
            place->setPositionY(kNavigatorHolderY);
        }
        // The figure sits inside a holder, so bringForward can rescale the figure without
        // disturbing the navigator's correction on the holder.
        place->addChild(createFigure(idOf(cat)));
        ring_->addTurningNode(CirCleShadeNode::create(place));
    }
    ring_->rotationEndCallback = whileAlive([this](CircleNode*) { setCharaInfo(); });
    ring_->relocate();
    UtilScene::addChildNode(root(), "nodeCircle", ring_);
    // Describes the first front cat without waiting for a rotation. It must follow the adding of
    // the ring, since bringForward looks the figure up by name.
    setCharaInfo();
}

StandCharaNode* CatListTopView::createFigure(Id charId) {
    StandCharaNode* figure = StandCharaNode::createNode();
    figure->setupUser(charId, CharaMode::Small);
    figure->setName(figureName(charId));
    figure->setPlayEyeMotion(false);
    figure->setGrayout(!isOpen(charId));
    figure->setScale(figureScale(charId, false));
    if (isNavigator(charId)) figure->setPositionY(kNavigatorRingY);
    figure->setBtnEnable(true);
    // A drag that starts on a figure must reach the ring.
    UtilScene::setSwallowTouches(figure, "btnChara", false);
    // Passes both the front index and the figure's own cat, so the scene can tell a tap on the
    // front figure from one on a figure at the side.
    figure->onPressed = whileAlive([this, charId] { figureCallback(ring_->getCurrentIndex(), charId); });
    return figure;
}

CharData CatListTopView::frontCat() const {
    return ring_ ? getModel()->getCharData(ring_->getCurrentIndex()) : CharData();
}

void CatListTopView::setCharaInfo() {
    const auto [cat, owned] = frontCat();
    // Id 0 means the empty pair, so the screen is left as it is.
    if (cat.char_id == 0) return;
    setText("txtName", cat.name);
    updateFavorite();

    // A cat needs both its first main story read and a record of the player's own; lacking either,
    // it is locked. The navigator is never locked.
    const bool locked = !isNavigator(cat.char_id) && (!isIntroduced(cat.char_id) || owned.char_id == 0);
    // Removed even when the next cat has no form, so the navigator does not stand beside the last
    // cat's.
    if (Node* former = probe(root(), kCatFormName)) former->removeFromParent();
    if (hasCatForm(cat)) showCatForm(cat.char_id, locked);
    for (const auto& [name, tab] : kDetailButtons) {
        if (tab != DetailType::Profile) setVisible(name, hasCatForm(cat));
    }
    setVisible("nodeMenu", !locked);
    setVisible("nodeCharaInfo", !locked);
    bringForward(cat.char_id);
}

void CatListTopView::showCatForm(Id charId, bool locked) {
    SSCatNode* form = SSCatNode::createNode();
    form->createCat(charId, true);
    form->setName(kCatFormName);
    form->setScale(kCatFormScale);
    form->setGrayout(locked);
    UtilScene::addChildNode(root(), "nodeCat", form);
    showLooping(widget("storyBadge"), CatListTopModel::isNewStory(charId), kStoryBadgeFile);
}

void CatListTopView::bringForward(Id charId) {
    const auto setInFront = [](StandCharaNode* figure, bool inFront) {
        if (!figure) return;
        figure->setShadowVisible(inFront);
        figure->setScale(figureScale(figure->getModel()->charId, inFront));
    };
    // The old figure steps back before the new one comes forward. If both are the same figure, it
    // ends in front.
    setInFront(frontFigure_, false);
    frontFigure_ = widget<StandCharaNode>(figureName(charId));
    setInFront(frontFigure_, true);
}

void CatListTopView::updateFavorite() {
    const MCharacter cat = frontCat().first;
    const bool marked = hasCatForm(cat) && isFavorite(cat.char_id);
    // Button and mark exclude each other, and the navigator gets neither.
    const bool offered = hasCatForm(cat) && !marked;
    setVisible("btnFavorite", offered);
    setEnabled("btnFavorite", offered);
    setVisible("imgFavorite", marked);
    // Starting the idle animation now would cut off the one that playFavoriteIcon has begun.
    if (marked && !isFavoriteAnimating_)
        UtilScene::playAnimationName(widget("imgFavorite"), kFavoriteIconFile, "idle", false);
}

void CatListTopView::playFavoriteIcon() {
    setVisible("imgFavorite", true);
    isFavoriteAnimating_ = true;
    playThen(widget("imgFavorite"), kFavoriteIconFile, "show", whileAlive([this] { isFavoriteAnimating_ = false; }));
}

void CatListTopView::autoRotate(int index) {
    if (ring_) ring_->autoRotating(index);
}

void CatListTopScene::createModule() {
    CatListTopModel* model = getModel();
    CatListTopView* view = getView();
    view->homeCallback = goHome;
    view->favoriteCallback = [model](Id charId) {
        // Only opened cats can become the favourite, and the navigator cannot.
        if (!isNavigator(charId) && isOpen(charId)) model->updateFavoriteChara(charId);
    };
    model->favoriteStoredCallback = whileAlive([view](Id charId) {
        Sound::SoundManager::getInstance()->playSEVoice(Sound::voiceName(Sound::VOICE_FAVORITE, charId));
        // Has to come before setCharaInfo, which then finds the animation flag set. If the ring
        // has meanwhile turned to another cat, setCharaInfo hides the mark again.
        view->playFavoriteIcon();
        view->setCharaInfo();
    });
    view->figureCallback = [model, view](int frontIndex, Id tappedId) {
        // A tap on the front cat does nothing; one on any other turns the ring to that cat's place
        // in the list.
        if (idOf(model->getCharData(frontIndex)) != tappedId) view->autoRotate(model->getCharDataIndex(tappedId));
    };
    view->detailCallback = [model](DetailType tab, int index) { openDetail(tab, idOf(model->getCharData(index))); };
    backKeyCallback = [this] {
        closePopupOr([] {
            // During the tutorial the back key does not lead home.
            if (!isTutorial()) goHome();
        });
    };
}

void CatListTopScene::openDetail(DetailType tab, Id charId) {
    // The navigator passes only for the profile tab, other cats for each tab but only once opened.
    if (isNavigator(charId) ? tab != DetailType::Profile : !isOpen(charId)) return;
    // Tab and cat are stored before the change of scene, because the detail screen learns from
    // CatListApi what to show.
    CatListApi::getInstance()->setDetailType(tab);
    CatListApi::getInstance()->setCharId(charId);
    UtilScene::getInstance()->replaceScene(SceneId::CAT_DETAIL, true);
}

}  // namespace Scenes
