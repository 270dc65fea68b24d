/*
 * Gives the GPU tests a display on an offscreen context, and helpers that place objects, render
 * and read the stage back. Objects go under the root unless a parent is given, and each reading
 * renders a new frame first.
 */
#pragma once

#include "host/gpu/Display.h"
#include "host/gpu/Image.h"
#include "host/headless/OffscreenContext.h"
#include "support/Pictures.h"

namespace host::gpu {

using namespace support;

/// A black stage of 100 by 100, on real GL.
class GpuTest : public testing::Test {
protected:
    template <class Kind>
    std::shared_ptr<Kind> place(std::shared_ptr<Kind> object, Point at = {}, Container* parent = nullptr) {
        object->setX(at.x);
        object->setY(at.y);
        (parent ? *parent : display.root()).addChild(object);
        return object;
    }

    std::shared_ptr<Quad> addQuad(const Rect& area, std::uint32_t color, Container* parent = nullptr) {
        return place(std::make_shared<Quad>(Size{area.width, area.height}, color), {area.x, area.y}, parent);
    }

    std::shared_ptr<Image> addImage(TexturePtr texture, Point at = {}) {
        auto image = place(std::make_shared<Image>(std::move(texture)), at);
        // Unsmoothed sampling keeps colours exact, so pictures can be compared letter by letter.
        image->setSmoothing(Smoothing::none);
        return image;
    }

    Bitmap screen() {
        display.render();
        return display.readBack();
    }

    std::string corner(int width, int height) { return spelled(screen(), width, height); }

    // Declared before the display, so that the context exists when the GL backend is made and
    // outlives it.
    OffscreenContext context{400, 400};
    Display display{makeGlBackend(), {100, 100}};
};

} // namespace host::gpu
