/*
 * Draws chosen pictures of an art source into one image file. Names are matched against shell
 * patterns; fonts give a sample image at once, while other drawings are collected and drawn
 * together. The result is a contact sheet, or the first frame alone in bare mode.
 */
#include "bake/art/Preview.h"

#include <algorithm>

#include <fnmatch.h>

#include "bake/art/BitmapFont.h"
#include "bake/art/ContactSheet.h"

namespace bake {

void writePreview(const PreviewOptions& options) {
    const std::string background = options.background.empty() ? sheetColor : options.background;
    std::vector<Drawing> pictures;
    std::vector<Frame> samples;
    for (const Drawing& drawing : ArtSource::load(options.source)) {
        const auto matches = [&](const std::string& only) {
            return fnmatch(only.c_str(), drawing.name.c_str(), 0) == 0;
        };
        // An empty list of patterns matches nothing and ends in the error below.
        if (std::ranges::none_of(options.only, matches)) continue;
        if (drawing.isFont()) {
            const auto sample = [&] { return BitmapFont(drawing).sample(background); };
            samples.push_back(
                {.name = drawing.name, .image = drawing.element.file->blame(drawing.element.node, sample)});
        } else if (!options.bare || pictures.empty()) {
            pictures.push_back(drawing);
        }
    }

    // The frames point into pictures, which must not change from here on.
    std::vector<Frame> frames = drawFrames(pictures, nullptr, options.zoom);
    // Samples come last, so bare mode shows a font only if no other picture matched.
    frames.insert(frames.end(), samples.begin(), samples.end());
    if (frames.empty()) throw std::runtime_error(options.source.string() + " has no such picture");
    Image result = options.bare ? frames.front().image : contactSheet(frames, background);
    if (options.grey) result.removeColor();
    result.save(options.output);
}

} // namespace bake
