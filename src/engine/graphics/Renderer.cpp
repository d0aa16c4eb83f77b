/*
 * Collects quads into a draw list, dropping those that cannot be seen. Clips are a stack of
 * indices into the list's regions, and the top one applies to each new quad. `reset` puts the
 * whole frame at index 0, so the stack has a top as long as pushes and pops match. Popping leaves
 * the region in the list, because batches still refer to it by index.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

Rect between(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right - left, top - bottom}};
}

bool hasArea(const Rect& rect) { return rect.size.width > 0 && rect.size.height > 0; }

/// What is left of `rect` around `hole`: bands below, above, left and right of it.
DrawList::Region around(const Rect& rect, const Rect& hole) {
    const Rect cut = rect.intersection(hole);
    if (!hasArea(cut)) return {rect};
    // The upper and lower bands take the full width and the side bands only the height of the cut,
    // so none overlap. Some may be empty, which `pushClip` filters out.
    return {between(rect.minX(), rect.minY(), rect.maxX(), cut.minY()),
            between(rect.minX(), cut.maxY(), rect.maxX(), rect.maxY()),
            between(rect.minX(), cut.minY(), cut.minX(), cut.maxY()),
            between(cut.maxX(), cut.minY(), rect.maxX(), cut.maxY())};
}

}  // namespace

void Renderer::reset(Size size) {
    list_.size = size;
    list_.vertices.clear();
    list_.batches.clear();
    list_.regions.assign(1, {Rect{{}, size}});
    clips_.assign(1, 0);
}

void Renderer::drawTexture(Texture* texture, const Rect& source, const Rect& box, const DrawState& state) {
    if (!texture || !hasArea(source)) return;
    const Size whole = texture->getContentSize();
    const Rect uv = between(source.minX() / whole.width, source.minY() / whole.height, source.maxX() / whole.width,
                            source.maxY() / whole.height);
    addQuad(texture, uv, box, state);
}

void Renderer::pushClip(const Rect& worldBox, bool inverted) {
    DrawList::Region region;
    for (const Rect& outer : list_.regions[clips_.back()]) {
        const auto pieces = inverted ? around(outer, worldBox) : DrawList::Region{outer.intersection(worldBox)};
        std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(region), hasArea);
    }
    // The index is taken before the region is appended. A region may end up with no rectangles,
    // and then nothing shows until the clip is popped.
    clips_.push_back(list_.regions.size());
    list_.regions.push_back(std::move(region));
}

bool Renderer::isVisible(const Rect& worldBox) const {
    const auto& region = list_.regions[clips_.back()];
    return std::any_of(region.begin(), region.end(), [&](const Rect& rect) { return rect.intersects(worldBox); });
}

void Renderer::addQuad(Texture* texture, const Rect& uv, const Rect& box, const DrawState& state) {
    if (state.tint.a == 0) return;
    const Affine& place = state.transform;
    if (const Rect worldBox = place.apply(box); !hasArea(worldBox) || !isVisible(worldBox)) return;

    const Color color = premultiplied(state.tint);
    auto& batches = list_.batches;
    // Only the latest batch may grow: joining an earlier one would change the draw order.
    if (batches.empty() || batches.back().texture != texture || batches.back().region != clips_.back()) {
        batches.push_back({texture, clips_.back(), list_.vertices.size() / 4});
    }
    ++batches.back().quadCount;
    // One translucent quad is enough to make the whole batch not solid.
    batches.back().solid &= color.a == 255;
    list_.vertices.insert(list_.vertices.end(),
                          {{place.apply(Vec2{box.minX(), box.minY()}), {uv.minX(), uv.maxY()}, color},
                           {place.apply(Vec2{box.maxX(), box.minY()}), {uv.maxX(), uv.maxY()}, color},
                           {place.apply(Vec2{box.minX(), box.maxY()}), {uv.minX(), uv.minY()}, color},
                           {place.apply(Vec2{box.maxX(), box.maxY()}), {uv.maxX(), uv.minY()}, color}});
}

}  // namespace engine
