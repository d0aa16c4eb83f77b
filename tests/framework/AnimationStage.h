#pragma once

#include "engine/AssetStage.h"
#include "engine/graphics/Texture.h"
#include "framework/anim/BaseSpriteStudio.h"

namespace Scenes {

/// A stage for animation nodes, on which nothing may be missing.
class AnimationStage : public AssetStage {
protected:
    void TearDown() override {
        EXPECT_EQ(complaints, "");
        AssetStage::TearDown();
    }

    template <class T>
    T* show() {
        T* node = T::createNode();
        node->setPosition(kMiddle);
        scene->addChild(node);
        return node;
    }

    static PartPlayer& playerOf(auto* node) { return *node->getView()->getPlayer(); }

    /// The path of the picture in a cell, from `res/`; empty when there is none.
    static std::string pictureIn(auto* node, std::string_view cell) {
        const Texture* texture = playerOf(node).getTexture(cell);
        return texture ? texture->getPath().substr(texture->getPath().rfind("/res/") + 5) : "";
    }

    static constexpr Vec2 kMiddle{667, 375};
};

}  // namespace Scenes
