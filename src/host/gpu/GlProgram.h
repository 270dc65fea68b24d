#pragma once

#include <string_view>

#include "host/runtime/Geometry.h"

namespace host::gpu {

/// The vertex attributes of every program.
enum GlAttribute : unsigned { positionAttribute, texCoordAttribute, colorAttribute };

/// A shader program that draws stage coordinates. It goes with its context, or with `destroy`.
class GlProgram {
public:
    /// `color` is the fragment's expression in `tint`, `page` and `uv`. Throws when the driver refuses it.
    explicit GlProgram(std::string_view color);

    void use(Size stage);
    void destroy() const;

private:
    unsigned _id;
    Size _stage;
};

} // namespace host::gpu
