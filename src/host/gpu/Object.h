#pragma once

#include <cstdint>
#include <utility>

#include "host/gpu/Mesh.h"
#include "host/runtime/SceneObject.h"

namespace host::gpu {

class Batcher;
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

    friend bool operator==(const PaintState&, const PaintState&) = default;

    /// Window pixels to the local unit.
    double localDensity() const;
};

/// Receives what a tree shows, back to front.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const Mesh& mesh, const PaintState& state) = 0;
    virtual void paintText(const Text& text, const PaintState& state);
    /// The batcher that containers may keep their paintings for, if this is one.
    virtual Batcher* keeper() { return nullptr; }
};

/// An object of the GPU tree.
class Object : public SceneObject {
public:
    Blend blend() const { return _blend; }
    void setBlend(Blend blend) {
        if (std::exchange(_blend, blend) != blend) changed();
    }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// Paints the object, unless it cannot be seen.
    void paint(Painter& painter, const PaintState& parent) const;
    /// Asks the cache for what painting reads outside the object, so that siblings' fetches overlap rather than
    /// queue one after the other.
    virtual void prefetchContent() const {}

    /// Begins a frame's painting, whose number it returns. Changes from then on count for the next one.
    static std::uint64_t startPainting() { return _clock++; }
    /// The number of the frame before whose painting this object or one below it last changed.
    std::uint64_t changedBefore() const { return _changedBefore; }
    /// For changes that no object hears of, such as a font that arrives: no painting kept before is of use.
    static void repaintEverything() { _everythingChangedBefore = _clock; }
    static std::uint64_t everythingChangedBefore() { return _everythingChangedBefore; }

protected:
    /// Also for each change of what an object shows, so that the containers above it paint it again.
    void changed() override;
    /// For a container that keeps what it painted until something in it changes.
    void keepsPainting() const { _keepsPainting = true; }

private:
    static inline std::uint64_t _clock = 1;
    static inline std::uint64_t _everythingChangedBefore = 0;

    virtual void paintContent(Painter& painter, const PaintState& state) const = 0;
    /// Lets go of what it kept, and of the pages that held.
    virtual void forgetPainting() const {}

    Blend _blend = Blend::inherit;
    bool _touchable = true;
    mutable bool _keepsPainting = false;
    std::uint64_t _changedBefore = _clock;
};

} // namespace host::gpu
