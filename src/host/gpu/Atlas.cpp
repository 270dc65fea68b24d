/*
 * Cuts one page into named textures as an XML description tells, with helpers to select them by
 * prefix and list them by name. The textures share the page, so no pixels are copied.
 */
#include "host/gpu/Atlas.h"

#include <fmt/format.h>

#include "host/runtime/Xml.h"

namespace host::gpu {

NamedTextures withPrefix(const NamedTextures& textures, std::string_view prefix) {
    // The map is sorted, so names with a common prefix stand together: for "run_" the range starts
    // at "run_01" and stops at "walk".
    const auto first = textures.lower_bound(prefix);
    return {first, std::find_if(first, textures.end(), [&](const auto& it) { return !it.first.starts_with(prefix); })};
}

std::vector<TexturePtr> inNameOrder(const NamedTextures& textures) {
    std::vector<TexturePtr> list;
    list.reserve(textures.size());
    for (const auto& [name, texture] : textures) list.push_back(texture);
    return list;
}

Rect readRegion(const Xml& element, const Page& page) {
    // A missing attribute reads as -1 and so fails the test below. A region at x 200 with a width
    // of 100 fails in a picture 256 wide, as 300 lies beyond it.
    const Rect region{element.number("x", -1), element.number("y", -1), element.number("width", -1),
                      element.number("height", -1)};
    if (std::min({region.x, region.y, region.width, region.height}) < 0 || region.right() > page.size().width ||
        region.bottom() > page.size().height) {
        throw XmlError(fmt::format("{} \"{}\" does not lie within the picture", element.name(),
                                   element.attribute("name", element.attribute("id"))));
    }
    return region;
}

Atlas::Atlas(const std::shared_ptr<Page>& page, const Xml& description) {
    if (description.name() != "TextureAtlas") throw XmlError("not an atlas description");
    for (const Xml& part : description.children("SubTexture")) {
        const Rect region = readRegion(part, *page);
        Rect frame{part.number("frameX"), part.number("frameY"), part.number("frameWidth"), part.number("frameHeight")};
        // A part without a frame is its own frame.
        if (frame.empty()) frame = {0, 0, region.width, region.height};
        // A repeated name replaces the earlier part.
        _all[part.attribute("name")] = std::make_shared<Texture>(page, region, frame);
    }
}

TexturePtr Atlas::texture(std::string_view name) const {
    const auto found = _all.find(name);
    return found == _all.end() ? nullptr : found->second;
}

} // namespace host::gpu
