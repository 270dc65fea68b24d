#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/gpu/Texture.h"

namespace host {
class Xml;
}

namespace host::gpu {

using NamedTextures = std::map<std::string, TexturePtr, std::less<>>;

/// Those whose names begin with the prefix.
NamedTextures withPrefix(const NamedTextures& textures, std::string_view prefix);
std::vector<TexturePtr> inNameOrder(const NamedTextures& textures);

/// The rectangle that an element's `x`, `y`, `width` and `height` give. Throws `XmlError` unless it is on the page.
Rect readRegion(const Xml& element, const Page& page);

/// Named parts of one page.
class Atlas {
public:
    /// Reads `<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>...`.
    /// Throws `XmlError`.
    Atlas(const std::shared_ptr<Page>& page, const Xml& description);

    /// Null when there is none of that name.
    TexturePtr texture(std::string_view name) const;
    /// Those whose names begin with the prefix, in the order of their names.
    std::vector<TexturePtr> textures(std::string_view prefix) const { return inNameOrder(withPrefix(_all, prefix)); }
    const NamedTextures& all() const { return _all; }

private:
    NamedTextures _all;
};

} // namespace host::gpu
