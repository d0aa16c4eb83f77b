#include "scenes/tutorial/Checkpoints.h"

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/anim/SSCatNode.h"
#include "framework/bars/MenuBarLayer.h"
#include "scenes/tutorial/Seeding.h"
#include "scenes/tutorial/TutorialManager.h"
#include "scenes/tutorial/TutorialTargets.h"

namespace Scenes::Tutorial {
namespace {

using enum CursolType;
using Names = std::vector<const char*>;

/// A widget's name, or how to tell it when the step runs.
class Name {
public:
    Name(const char* text) : text_(text) {}
    Name(std::string (*tell)()) : tell_(tell) {}

    std::string operator()() const { return tell_ ? tell_() : text_; }

private:
    const char* text_ = nullptr;
    std::string (*tell_)() = nullptr;
};

/// A node that is looked up when its step runs: `scene / "placeNode1"`.
struct Place {
    WeakRef<Node> TutorialManager::*start;
    std::vector<Name> path;

    Place operator/(Name name) const {
        Place below = *this;
        below.path.push_back(name);
        return below;
    }

    template <class T = Node>
    T* get() const {
        Node* found = TutorialManager::getInstance()->*start;
        for (const Name& name : path) found = find(found, name());
        return dynamic_cast<T*>(found);
    }
};

/// The tutorial's cat in the garden, where a cat's node is named by its id.
std::string gardenCatName() { return fmt::format("sSCatNode{}", tutorialCatId()); }

/// Calls a member of what lies at the place, if it is of that class.
template <class T, class... Parameters, class... Arguments>
Step call(const Place& place, void (T::*member)(Parameters...), Arguments... arguments) {
    return [=] {
        if (T* target = place.get<T>()) (target->*member)(arguments...);
    };
}

Step setButtonsEnable(const Place& place, const Names& buttons, bool enabled, bool tint = false) {
    return [=] {
        for (const char* name : buttons) UtilScene::setEnebleButton(place.get(), name, enabled, tint);
    };
}

Step enable(const Place& place, const Names& buttons) { return setButtonsEnable(place, buttons, true); }

Step disable(const Place& place, const Names& buttons) { return setButtonsEnable(place, buttons, false); }

Step point(const Place& place, const char* cursol, CursolType type, Vec2 fraction = kAnchorCenter) {
    return [=] { pointAt(place.get(), cursol, type, fraction); };
}

Step play(const Place& place, const char* cursol, CursolType type) {
    return [=] { playCursol(place.get(), cursol, type); };
}

Step stop(const Place& place, const char* cursol) {
    return [=] { stopCursol(place.get(), cursol); };
}

Step remove(const Place& place, const char* cursol) {
    return [=] {
        if (Node* found = probe(place.get(), cursol)) found->removeFromParent();
    };
}

Step openMenu(void (MenuBarView::*steer)()) {
    return [steer] {
        if (MenuBarView* menu = MenuBarManager::findView(TutorialManager::getInstance()->currentScene))
            (menu->*steer)();
    };
}

void save() { TutorialManager::getInstance()->sendApi(); }

std::map<int, Checkpoint> makeCheckpoints() {
    const Place scene{&TutorialManager::currentScene};
    const Place node{&TutorialManager::currentNode};
    const Place gardenCat = scene / &gardenCatName;
    const Place catPopup = node / "PopupCatView";
    constexpr const char* kCatCursol = "tutorialCursolCat";

    const Names clothesButtons{"btnRemove", "btnSort", "btnEquipTab1", "btnEquipTab2", "btnEquipTab3", "btnEquipTab4"};
    const std::vector<Step> leadHome{enable(scene, {"btnHome"}), play(scene, "tutorialDCursolHome", Down), save};
    const std::vector<Step> leadToCat{point(gardenCat, kCatCursol, Left, {0.5f, 0}),
                                      call(gardenCat, &SSCatNode::setCatTouchEnable, true)};
    const Step stopStroking = call(node, &TutorialCatPopup::disableStroking);
    const Step lockPlace = disable(scene / "placeNode1", {"btnPlace"});

    // The remark above each says what the player has just done.
    return {
        // Entered the garden.
        {1, {.after = {call(node, &TutorialGarden::pointAtFirstField)}}},
        // Harvested.
        {2, {.after = {openMenu(&MenuBarView::setTutorialAtelier)}}},
        // Entered the atelier. 4 is the opening of the food recipes.
        {3,
         {.front = {disable(scene, {"btnHome", "btnPowerUp", "btnPresent", "btnItemList"})},
          .after = {play(scene, "tutorialTCursolFood", Top)}}},
        // Cooked.
        {5, {.front = {disable(scene, {"btnFood"}), stop(scene, "tutorialTCursolFood")}, .after = leadHome}},
        // Entered the garden.
        {6,
         {.front = {registFood},
          .after = {enable(node, {"btnFeeding"}), play(node / "btnFeeding", kCursolName, Down)}}},
        // Opened the foods. The story of the cat that comes then saves 8.
        {7, {.front = {disable(scene, {"btnFeeding"}), stop(scene / "btnFeeding", kCursolName)}}},
        // Entered the garden.
        {9, {.after = leadToCat}},
        // Tapped the cat.
        {10, {.after = {remove(scene, kCatCursol), point(node / "sSCatNode", kCatCursol, Left, {1, 0})}}},
        // Heard its order.
        {11,
         {.front = {remove(node / "sSCatNode", kCatCursol), stopStroking},
          .after = {call(catPopup, &PopupNode::setCloseButtonEnable, true),
                    point(catPopup / "btnClose", "tutorialCloseCursol", Top), save}}},
        // Closed the cat's popup.
        {12,
         {.front = {remove(gardenCat, kCatCursol), call(gardenCat, &SSCatNode::setCatTouchEnable, false)},
          .after = {registGachaTicket, openMenu(&MenuBarView::setTutorialGacha)}}},
        // Entered the gacha.
        {13,
         {.front = {disable(scene, {"btnProbability", "btnHome"}), disable(scene / "nodeCommit2", {"btn"})},
          .after = {point(scene / "nodeCommit1", "tutorialCursolCommit", Down)}}},
        // Drawn.
        {14,
         {.front = {remove(scene / "nodeCommit1", "tutorialCloseCommit"),
                    disable(scene, {"btnProbability", "btnHome"})},
          .after = {point(node / "btnEquip", kCursolName, Down), save, registStory, registEquip}}},
        // Entered the cat's clothes.
        {15, {.front = {disable(node, clothesButtons), disable(node, {"btnGacha"}), disable(scene, {"btnHome"})}}},
        // Dressed it.
        {16,
         {.front = {remove(node, "tutorialOkCursol"), disable(node, clothesButtons), disable(node, {"btnOk"})},
          .after = {openMenu(&MenuBarView::setTutorialQuest)}}},
        // Entered the map.
        {17, {.front = {disable(scene, {"btnHome"})}, .after = {play(scene, "tutorialDCursol", Down)}}},
        // Opened the area.
        {18, {.front = {disable(scene, {"btnItem"})}}},
        // Sent the cat off.
        {19, {.after = {play(scene, "tutorialDCursol2", Down), lockPlace}}},
        // Opened the errand's status. 21 is its stamp.
        {20, {.after = {registQuickFinishCoins, play(node, "tutorialDCursol", Down)}}},
        // Collected the rewards. The cat stays on the map for another moment.
        {22,
         {.front = {lockPlace, disable(scene / "placeNode1", {"btnCat1"})},
          .after = {openMenu(&MenuBarView::setTutorialAtelier), save}}},
        // Entered the atelier.
        {23,
         {.front = {disable(node, {"btnHome", "btnPowerUp", "btnFood", "btnItemList"})},
          .after = {disable(scene, {"btnHome"}), play(node, "tutorialTCursolPresent", Top), registPresentMaterial}}},
        // Opened the present recipes.
        {24,
         {.front = {disable(node, {"btnTab2"}),
                    call(node / "btnTab2", &Button::loadTextureDisabled, "Img/Common/bg_tab_off.png")}}},
        // Made the present.
        {25,
         {.front = {disable(scene, {"btnPresent", "btnPowerUp", "btnFood", "btnItemList"}),
                    stop(scene, "tutorialTCursolPresent")},
          .after = leadHome}},
        // Entered the garden.
        {26, {.front = {registOrderPresent}, .after = leadToCat}},
        // Tapped the cat.
        {27,
         {.after = {point(node / "btnOk", kCursolName, Down, {0.5f, 0}), setButtonsEnable(node, {"btnOk"}, true, true),
                    stopStroking}}},
        // Read its story and come back to the garden.
        {28, {.after = {[] { TutorialManager::getInstance()->nextTutorial(); }}}},
    };
}

}  // namespace

const Checkpoint& checkpoint(int number) {
    static const std::map<int, Checkpoint> checkpoints = makeCheckpoints();
    static const Checkpoint none;
    const auto found = checkpoints.find(number);
    return found == checkpoints.end() ? none : found->second;
}

}  // namespace Scenes::Tutorial
