#pragma once

#include <string>
#include <vector>

namespace bake {

struct Character {
    char32_t code;
    std::string text;
};

std::vector<Character> charactersOf(const std::string& utf8);

/// An installed typeface at one size, unhinted.
class Typeface {
public:
    struct Outline {
        std::string path;
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    /// Throws when the face is not installed, rather than letting another stand in for it.
    Typeface(std::string name, double size);

    double width(const std::string& text) const;
    /// SVG path data, with the pen starting at `x` and the baseline on 0.
    Outline outline(const std::string& text, double x = 0) const;

private:
    std::string _name;
    double _scale;
};

} // namespace bake
