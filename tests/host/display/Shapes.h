/*
 * Helpers that put objects into a tree and draw the tree into a bitmap for pixel checks.
 */
#pragma once

#include "host/display/Sprite.h"
#include "host/runtime/Bitmap.h"

namespace test {

/// A filled rectangle, placed in the parent.
inline std::shared_ptr<host::Sprite> addBox(host::Container& parent, const host::Rect& rect,
                                            host::Paint paint = {0, 0}) {
    auto box = std::make_shared<host::Sprite>();
    box->graphics().beginFill(paint);
    // Drawn at its own origin and then moved, so a later setX replaces the position instead of
    // adding to it. The default paint is invisible but still filled, so it can be hit.
    box->graphics().drawRect({0, 0, rect.width, rect.height});
    box->graphics().endFill();
    box->setX(rect.x);
    box->setY(rect.y);
    parent.addChild(box);
    return box;
}

template <class Object, class... Args>
std::shared_ptr<Object> add(host::Container& parent, Args... args) {
    auto object = std::make_shared<Object>(args...);
    parent.addChild(object);
    return object;
}

// The size matches the tests' stages, and a backdrop of 0 leaves untouched pixels at 0.
inline host::Bitmap pictureOf(const host::DisplayObject& object, std::uint32_t backdrop = 0) {
    host::Bitmap bitmap(200, 200, backdrop);
    host::drawInto(bitmap, object);
    return bitmap;
}

} // namespace test
