#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "host/runtime/Input.h"
#include "host/runtime/SceneObject.h"
#include "host/runtime/Signal.h"

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier)

namespace host {

class Bitmap;
class Container;

/// Moves every pixel's colour towards `color` (0xRRGGBB), keeping its opacity.
struct Tint {
    std::uint32_t color = 0;
    double amount = 1;
};

/// Lengths are in the pixels of the stage, whatever the object's scale.
struct DropShadow {
    double distance = 4;
    double angleDegrees = 45;
    std::uint32_t color = 0;
    double alpha = 1;
    double blur = 4;
    double strength = 1;
};

/// The tree reaches the screen as one picture with one opacity a pixel, so `multiply` darkens all channels alike, by
/// the object's brightness. That is exact for greys.
enum class BlendMode { normal, multiply };

/// An object of the classic tree. A subclass gives `localBounds` and `draw`, and calls `changed` when either would
/// come out differently.
class DisplayObject : public SceneObject {
public:
    ~DisplayObject() override;

    Container* parent() const;

    /// Only what lies within the mask's filled geometry is drawn and hit. The mask itself is neither.
    void setMask(std::shared_ptr<DisplayObject> mask);
    void setTint(std::optional<Tint> tint);
    void setDropShadow(std::optional<DropShadow> shadow);
    void setBlendMode(BlendMode mode);

    /// When off, the object is never a target: what lies below it gets the event, or else its parent.
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }
    /// Shown while the pointer is over the object or its children.
    Cursor cursor() const { return _cursor; }
    void setCursor(Cursor cursor) { _cursor = cursor; }
    Signal<PointerEvent&>& on(PointerEventType type);

    /// Whether drawing the object would leave a mark. Costs no walk of the tree.
    bool painted() const { return visible() && alpha() > 0 && !_masked && hasInk(); }
    /// Grows whenever the object's picture may have changed; stands still while nothing is painted.
    std::uint64_t revision() const { return _revision; }
    /// The rectangle around what `render` would mark, given the transform from local coordinates.
    Rect paintedBounds(const Matrix& transform) const;
    /// Draws with mask and effects at that opacity; the context is in local coordinates already.
    void render(cairo_t* context, double alpha) const;

protected:
    struct Pick {
        /// Something is there, even if it takes no events itself.
        bool covered = false;
        DisplayObject* target = nullptr;
    };

    /// Draws the content in local coordinates at that opacity. The context's state is restored afterwards.
    virtual void draw(cairo_t* context, double alpha) const = 0;
    /// Whether the filled geometry holds the local point, whatever its opacity.
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    /// False when `draw` is sure to leave no mark.
    virtual bool hasInk() const { return true; }
    virtual Rect inkBounds(const Matrix& transform) const { return boundsUnder(transform); }
    /// Adds the filled geometry to the context's path.
    virtual void trace(cairo_t* context) const;
    virtual Pick pick(Point local);

    void changed() override;

private:
    friend class Container;
    friend class Stage;

    static constexpr std::size_t eventTypeCount = static_cast<std::size_t>(PointerEventType::click) + 1;
    using Listeners = std::array<Signal<PointerEvent&>, eventTypeCount>;

    void notify(PointerEvent& event);
    bool maskAdmits(Point local) const;
    void drawWithEffects(cairo_t* context, double alpha) const;

    std::unique_ptr<Listeners> _listeners;
    std::shared_ptr<DisplayObject> _mask;
    DisplayObject* _masked = nullptr;
    std::optional<Tint> _tint;
    std::optional<DropShadow> _shadow;
    BlendMode _blendMode = BlendMode::normal;
    Cursor _cursor = Cursor::arrow;
    bool _pointerEnabled = true;
    bool _wasPainted = true;
    std::uint64_t _revision = 0;
};

/// Draws the object over what the bitmap holds. `transform` takes the place of the object's own; its visibility and
/// opacity are ignored too.
void drawInto(Bitmap& bitmap, const DisplayObject& object, const Matrix& transform = {});

} // namespace host
