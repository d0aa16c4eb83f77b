#include "framework/anim/SSPresentNode.h"

namespace Scenes {

namespace {

constexpr const char* kAnimations[] = {"anime_1", "anime_2"};
constexpr const char* kCells[] = {"prsnt", "mtrl", "f_1"};

}  // namespace

void SSPresentView::playAnim(PresentAnimType type, int loops) {
    playListed(kAnimations, static_cast<int>(type), loops);
}

void SSPresentView::setItemImage(PresentImgType type, const std::string& path) {
    changeListedImage(kCells, static_cast<int>(type), path);
}

}  // namespace Scenes
