#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/art/Color.h"
#include "bake/art/Value.h"

namespace bake {

// Gradients and filters as values. Each text carries its whole definition, so it can be stored and passed on like any
// other; PaintDefinitions swaps it for a reference when it reaches the SVG.
std::string linearPaint(double radians, std::span<const Value> stops);
std::string radialPaint(double x, double y, double radius, std::span<const Value> stops);
std::string blurFilter(double radius);
std::string shadowFilter(double x, double y, double radius, const Color& color);

class PaintDefinitions {
public:
    /// The text, with url(#...) in place of each paint in it.
    std::string link(std::string text);
    std::string svg() const;

private:
    std::vector<std::string> _elements;
};

} // namespace bake
