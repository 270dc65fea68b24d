#pragma once

#include <functional>
#include <optional>

#include "host/gpu/Batcher.h"
#include "host/gpu/Object.h"

namespace host::gpu {

class Container : public Parent<Object> {
public:
    /// In the container's own units. Under a rotation, the upright rectangle around it clips.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) {
        if (std::exchange(_clipRect, rect) != rect) changed();
    }

    /// Puts each child behind those that it is `less` than; equals keep their order.
    void sortChildren(const std::function<bool(const Object&, const Object&)>& less);

    /// Records the children as they are now, and shows that from now on. Clips below this one do not apply to it.
    void flatten();

    Rect boundsUnder(const Matrix& transform) const override;
    void prefetchContent() const override;

private:
    struct Recorded {
        Mesh mesh;
        PaintState state;
    };
    class Recorder;
    /// What the children painted last, as the batcher took it. Much of a scene stays as it was from frame to frame.
    /// The room stays with the container, as a painting is made again after each change.
    struct Kept {
        PaintState state;
        std::uint64_t frame = 0;
        bool holds = false;
        Batcher::Painting painting;

        void forget() {
            holds = false;
            painting.clear();
        }
    };

    void paintContent(Painter& painter, const PaintState& state) const override;
    void forgetPainting() const override {
        if (_kept) _kept->forget();
    }
    void paintChildren(Painter& painter, const PaintState& state) const;
    void paintKeeping(Batcher& batcher, const PaintState& state, const PaintState& inside) const;

    std::optional<Rect> _clipRect;
    std::optional<std::vector<Recorded>> _flattened;
    mutable std::unique_ptr<Kept> _kept;
};

} // namespace host::gpu
