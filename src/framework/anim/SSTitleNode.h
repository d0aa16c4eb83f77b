#pragma once

#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

struct SSTitleModel : Model {};

/// Shows the game's name and its cats.
class SSTitleView : public View<SSTitleModel, BaseSpriteStudio> {
public:
    void loadFile() { loadSsbp("Anim/title/keyvisual.ssbp", "keyvisual"); }
    void playAnim(std::string_view name, int loops) { play(name, loops); }
};

/// The title's key visual ("key/kira"), which has no backdrop of its own.
class SSTitleNode : public AnimationNode<SSTitleNode, SSTitleModel, SSTitleView> {
public:
    void loadFile() { getView()->loadFile(); }
    void loadFile(const std::string& path, const std::string& dataName, const std::string& firstAnimation) {
        getView()->loadSsbp(path, dataName, firstAnimation);
    }
    void playAnim(std::string_view name, int loops) { getView()->playAnim(name, loops); }
    void changeImage(std::string_view cell, const std::string& path) { getView()->changeImage(path, cell); }
};

}  // namespace Scenes
