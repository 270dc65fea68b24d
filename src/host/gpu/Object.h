#pragma once

#include "host/gpu/Mesh.h"
#include "host/runtime/SceneObject.h"

namespace host::gpu {

class Text;

/// Asks the cache for the lines of those bytes without waiting for them. Drawing a frame pushes the tree out of the
/// cache, and lines asked for together come back in the time of one.
inline void prefetchBytes(const void* start, std::size_t bytes) {
    constexpr std::size_t cacheLine = 64;
    const auto* at = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += cacheLine) __builtin_prefetch(at + offset);
}

/// What an object takes from its ancestors and itself.
struct PaintState {
    Matrix toStage;
    double alpha = 1;
    Blend blend = Blend::normal;
    /// In stage coordinates.
    Rect clip;
    /// Window pixels to the stage unit.
    double density = 1;

    /// Window pixels to the local unit.
    double localDensity() const;
};

/// Receives what a tree shows, back to front.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const Mesh& mesh, const PaintState& state) = 0;
    virtual void paintText(const Text& text, const PaintState& state);
};

/// An object of the GPU tree.
class Object : public SceneObject {
public:
    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// Paints the object, unless it cannot be seen.
    void paint(Painter& painter, const PaintState& parent) const;
    /// Asks the cache for what painting reads outside the object, so that siblings' fetches overlap rather than
    /// queue one after the other.
    virtual void prefetchContent() const {}

private:
    virtual void paintContent(Painter& painter, const PaintState& state) const = 0;

    Blend _blend = Blend::inherit;
    bool _touchable = true;
};

} // namespace host::gpu
