#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class TextAlign { left, center, right, justify };

/// The character format of a whole field.
struct TextStyle {
    /// A font family, or "_sans", "_serif" or "_typewriter" for the device's own.
    std::string font = "_sans";
    double size = 12;
    std::uint32_t color = 0;
    TextAlign align = TextAlign::left;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Extra space between lines.
    double leading = 0;
    double letterSpacing = 0;
    /// Of a paragraph's first line.
    double indent = 0;
    std::vector<double> tabStops;
};

/// Characters from `begin` up to `end` that depart from the field's style.
struct TextRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<std::uint32_t> color;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct AntiAlias {
    /// Snaps glyphs to the pixel grid: crisper, but uneven in motion.
    bool forReadability = false;
    /// Both from -400 to 400; only values above 0 show.
    double sharpness = 0;
    double thickness = 0;
};

struct LineMetrics {
    double width = 0;
    /// Ascent, descent and leading together.
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

} // namespace host
