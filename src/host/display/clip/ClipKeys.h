#pragma once

#include <string_view>

#include "host/display/clip/ClipData.h"
#include "host/display/clip/ClipElement.h"

namespace host::clip {

/// Takes the attributes that place a part: x, y, rotate, the scales, alpha, morph and pivot.
void readRestPose(ClipElement& element, Part& part);

Span readSpan(ClipElement& element, const Span& within = {});

/// A track without keys, timed by from, to, rate, phase and loop inside `outer`.
Track readTiming(ClipElement& element, const Track& outer);

/// Adds the tracks of a <keys> element to `owner`, or to the parts inside it that the element names.
/// Returns the number of keys added.
std::size_t addKeys(ClipElement& element, Part& owner, const Track& timing);

/// The value of `show` that picks the child of that name.
double childIndex(const Part& part, std::string_view name);

} // namespace host::clip
