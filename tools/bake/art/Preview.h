/*
 * Holds the settings for a preview and declares the function that writes it from an art source to
 * an image file.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct PreviewOptions {
    std::filesystem::path source;
    std::filesystem::path output;
    std::vector<std::string> only = {"*"};
    double zoom = 1;
    std::string background;
    bool grey = false;
    bool bare = false;
};

void writePreview(const PreviewOptions& options);

} // namespace bake
