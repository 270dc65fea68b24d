/*
 * Crops the frames to the boxes worth keeping, packs the crops onto one page, and saves that page
 * as a PNG beside an XML list of its sub-textures. Boxes, crops and packed places are matched to
 * the frames by index alone, so all of them must stay in frame order.
 */
#include "bake/art/Atlas.h"

#include <set>

#include "bake/art/Packer.h"
#include "bake/art/XmlOutput.h"

namespace bake {
namespace {

Box keptBox(const Frame& frame) {
    if (frame.picture->text("trim", "") == "false") return {0, 0, frame.image.width(), frame.image.height()};
    return frame.image.visibleBox();
}

} // namespace

void writeAtlas(const std::vector<Frame>& frames, const std::filesystem::path& stem) {
    std::set<std::string> names;
    std::vector<Box> kept;
    std::vector<Image> images;
    for (const Frame& frame : frames) {
        // Names are checked while cropping, so a duplicate throws before a file is written.
        if (!names.insert(frame.name).second) throw frame.picture->error("the atlas already has a " + frame.name);
        images.push_back(frame.image.cropped(kept.emplace_back(keptBox(frame))));
    }
    const std::optional<Page> page = pack(images, {});
    if (!page) {
        const Drawing& last = *frames.back().picture;
        throw last.error(fmt::format("the atlas '{0}' does not fit {1}x{1}", last.text("atlas"), largestTexture));
    }
    const std::filesystem::path png = stem.string() + ".png";
    page->image.save(png);

    pugi::xml_document document;
    const auto atlas = addElement(document, "TextureAtlas", {{"imagePath", png.filename().string()}});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Box& place = page->places[i];
        // The negated offsets and the full size let a reader restore what was cropped: a 100 wide
        // frame kept from x = 12 gets frameX -12 and frameWidth 100.
        addElement(atlas, "SubTexture",
                   {{"name", frames[i].name},
                    {"x", place.x},
                    {"y", place.y},
                    {"width", place.width},
                    {"height", place.height},
                    {"frameX", -kept[i].x},
                    {"frameY", -kept[i].y},
                    {"frameWidth", frames[i].image.width()},
                    {"frameHeight", frames[i].image.height()}});
    }
    saveXml(document, stem.string() + ".xml");
}

} // namespace bake
