#pragma once

#include <functional>
#include <optional>

#include "host/gpu/Object.h"

namespace host::gpu {

class Container : public Parent<Object> {
public:
    /// In the container's own units. Under a rotation, the upright rectangle around it clips.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }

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

    void paintContent(Painter& painter, const PaintState& state) const override;

    std::optional<Rect> _clipRect;
    std::optional<std::vector<Recorded>> _flattened;
};

} // namespace host::gpu
