#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A box that holds other nodes, with an optional background, and that can clip them.
class Layout : public PictureWidget {
public:
    explicit Layout(Size size = {});

    /// Nine-sliced, unless the slicing is changed.
    bool setBackGroundImage(const std::string& path) { return loadTexture(path); }
    /// The colour's opacity counts.
    void setBackGroundColor(Color color);
    void setClippingEnabled(bool enabled) { clips_ = enabled; }

    bool clipsAway(Vec2 world) const override { return clips_ && !containsWorldPoint(world); }
    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    void onResized() override;

private:
    Node* fill_ = nullptr;
    bool clips_ = false;
};

}  // namespace engine
