#include "host/gpu/Container.h"

#include <algorithm>

namespace host::gpu {
namespace {

constexpr std::size_t cacheLine = 64;
/// Painting reads an object's transform and its mesh, which lie in its first bytes.
constexpr std::size_t paintedBytes = 288;

} // namespace

class Container::Recorder final : public Painter {
public:
    void paint(const Mesh& mesh, const PaintState& state) override { recorded.push_back({mesh, state}); }

    std::vector<Recorded> recorded;
};

void Container::sortChildren(const std::function<bool(const Object&, const Object&)>& less) {
    Children sorted = children();
    std::ranges::stable_sort(sorted, [&](const auto& a, const auto& b) { return less(*a, *b); });
    removeChildren();
    for (auto& child : sorted) addChild(std::move(child));
}

void Container::flatten() {
    constexpr Rect everywhere{-1e9, -1e9, 2e9, 2e9};
    Recorder recorder;
    for (const auto& child : children()) child->paint(recorder, {.blend = Blend::inherit, .clip = everywhere});
    _flattened = std::move(recorder.recorded);
    changed();
}

void Container::prefetchContent() const {
    // A long list is mostly painted after its first children have brought in the rest.
    constexpr std::size_t mostLines = 4;
    prefetchBytes(children().data(), std::min(children().size() * sizeof(Children::value_type), mostLines * cacheLine));
    if (_kept) prefetchBytes(_kept.get(), sizeof(Kept));
}

Rect Container::boundsUnder(const Matrix& transform) const {
    // Squashed flat, the children would count as empty; but a bar of no width still has its height.
    if (transform.a * transform.d == transform.b * transform.c) return transform.apply(localBounds());
    const Rect all = Parent::boundsUnder(transform);
    return _clipRect ? all.intersected(transform.apply(*_clipRect)) : all;
}

void Container::paintContent(Painter& painter, const PaintState& state) const {
    PaintState clipped;
    if (_clipRect) {
        clipped = state;
        clipped.clip = state.clip.intersected(state.toStage.apply(*_clipRect));
    }
    const PaintState& inside = _clipRect ? clipped : state;
    if (inside.clip.empty()) return;

    if (_flattened) {
        for (const auto& [mesh, own] : *_flattened) {
            painter.paint(mesh, {own.toStage.then(inside.toStage), own.alpha * inside.alpha,
                                 own.blend == Blend::inherit ? inside.blend : own.blend, inside.clip, inside.density});
        }
        return;
    }
    if (Batcher* batcher = painter.keeper()) return paintKeeping(*batcher, state, inside);
    paintChildren(painter, inside);
}

void Container::paintChildren(Painter& painter, const PaintState& state) const {
    for (const auto& child : children()) prefetchBytes(child.get(), paintedBytes);
    // A level further down, so that a child's own children are on their way before it is painted.
    for (const auto& child : children()) child->prefetchContent();
    for (const auto& child : children()) child->paint(painter, state);
}

void Container::paintKeeping(Batcher& batcher, const PaintState& state, const PaintState& inside) const {
    if (!_kept) _kept = std::make_unique<Kept>();
    Kept& kept = *_kept;
    const bool samePlace = kept.state == state;
    if (kept.holds && samePlace && kept.frame >= changedBefore() && kept.frame >= everythingChangedBefore()) {
        return batcher.repaint(kept.painting);
    }
    // Kept only once it stood still for a frame: what changes every frame would only be copied for nothing.
    const bool keeps = samePlace && changedBefore() < batcher.frame();
    kept.forget();
    kept.state = state;
    kept.frame = batcher.frame();
    const Batcher::Mark mark = batcher.mark();
    paintChildren(batcher, inside);
    if (!keeps) return;
    batcher.keepSince(mark, kept.painting);
    kept.holds = true;
    keepsPainting();
}

} // namespace host::gpu
