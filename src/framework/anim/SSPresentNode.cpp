/*
 * Turns the enum values into animation and cell names of the gift scene.
 */
#include "framework/anim/SSPresentNode.h"

namespace Scenes {

namespace {

constexpr const char* kPresentAnimations[] = {"anime_1", "anime_2"};
// In the order of PresentImgType, so a new cell needs its enumerator at the same place.
constexpr const char* kPresentCells[] = {"prsnt", "mtrl", "f_1"};

}  // namespace

void SSPresentView::playAnim(PresentAnimType type, int loops) {
    playListed(kPresentAnimations, static_cast<int>(type), loops);
}

void SSPresentView::setItemImage(PresentImgType type, const std::string& path) {
    changeListedImage(kPresentCells, static_cast<int>(type), path);
}

}  // namespace Scenes
