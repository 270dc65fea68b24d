#pragma once

#include "host/gpu/Frame.h"

namespace host::gpu {

/// Clears the window, and leaves the clip at the whole stage.
void startFrame(const Frame& frame);
/// One draw call, with the program, the texture and the frame's buffers that are bound.
void drawPatches(const Batch& batch, const Frame& frame);

} // namespace host::gpu
