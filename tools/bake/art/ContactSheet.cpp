/*
 * Lays frames out in rows on a coloured ground, with labels and faint plates, for viewing them
 * together. A first pass fixes the places and collects the SVG marks; only then is the sheet's
 * size known, so the ground is drawn next and the images are laid over it last.
 */
#include "bake/art/ContactSheet.h"

#include <algorithm>

#include "bake/art/Color.h"
#include "bake/art/Typeface.h"

namespace bake {
namespace {

constexpr int gap = 10;
constexpr int labelHeight = 16;

Image ground(int width, int height, const std::string& color, const std::string& marks) {
    return Image::fromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                      R"(<rect width="100%" height="100%" fill="{}"/>{}</svg>)",
                                      width, height, Color::parse(color).text(), marks));
}

} // namespace

Image plainSheet(int width, int height, const std::string& color) { return ground(width, height, color, ""); }

Image contactSheet(std::span<const Frame> frames, const std::string& color) {
    const Typeface face("DejaVu Sans Bold", 11);
    // Green stands for the brightness of the ground when choosing dark or light ink.
    const char* ink = Color::parse(color).green > 0.6 ? "#000" : "#fff";
    std::vector<Box> places;
    std::string marks;
    int x = gap, y = gap + labelHeight, right = gap, bottom = 0;
    for (const Frame& frame : frames) {
        // Index 0 shows the name, and later frames of a picture show just their number.
        const std::string label = frame.index == 0 ? frame.name : std::to_string(frame.index);
        const int width = std::max(frame.image.width(), static_cast<int>(face.width(label)));
        // A frame too wide for the sheet still gets a place at the start of a row, and the sheet
        // grows to hold it.
        if (x > gap && x + width > sheetWidth) {
            x = gap;
            // Clears the tallest frame of the row above and leaves room for the labels.
            y = bottom + gap + labelHeight;
        }
        const Box& place = places.emplace_back(Box{x, y, frame.image.width(), frame.image.height()});
        marks +=
            fmt::format(R"svg(<g fill="{}" transform="translate({} {})"><path transform="translate(0 -4)" d="{}"/>)svg"
                        R"(<rect width="{}" height="{}" fill-opacity=".06"/></g>)",
                        ink, x, y, face.outline(label).path, place.width, place.height);
        x += width + gap;
        right = std::max(right, x);
        bottom = std::max(bottom, place.bottom());
    }
    Image sheet = ground(right, bottom + gap, color, marks);
    for (std::size_t i = 0; i < frames.size(); ++i) sheet.overlay(frames[i].image, places[i].x, places[i].y);
    return sheet;
}

} // namespace bake
