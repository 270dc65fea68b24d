/*
 * Works out which file on disk stands for an entry of the library document on one platform. The
 * constructor looks up the platform element once, and `fileOf` then asks `preferred` twice, for a
 * file type and for a size. Both answers are looked up in the pipeline document, and their
 * folders, suffixes and extension are joined into the result.
 */
#include "lumenkit/plugins/gpu/textures/TexturePipeline.h"

#include <algorithm>

namespace lumenkit {
namespace {

// The type may stand in the attribute or as the element's text; the attribute wins.
std::string typeOf(const host::Xml& choice) { return choice.attribute("type", choice.text()); }

bool lists(const host::Xml& holder, const host::Xml& option) {
    return std::ranges::any_of(holder.children(option.name()),
                               [&](const host::Xml& listed) { return typeOf(listed) == typeOf(option); });
}

std::string folderOf(const host::Xml& element) {
    return element.has("folder") ? element.attribute("folder") + "/" : "";
}

} // namespace

TexturePipeline::TexturePipeline(host::Xml pipeline, std::string_view platformID)
    : _pipeline(std::move(pipeline)), _platform(_pipeline.find("platform", "id", platformID)) {}

TexturePipeline::File TexturePipeline::fileOf(const host::Xml& entry) const {
    // An entry without a path goes by its id: folder "ui" and id "logo" give "ui/logo".
    const std::string name = folderOf(entry) + entry.attribute("path", entry.attribute("id"));
    const host::Xml typeChoice = preferred("file", entry);
    const host::Xml sizeChoice = preferred("size", entry);
    if (!typeChoice || !sizeChoice) return {.path = baseFolder() + name};

    const host::Xml type = _pipeline.find("file", "type", typeOf(typeChoice));
    const host::Xml size = _pipeline.find("size", "type", typeOf(sizeChoice));
    // With size folder "hd", name "ui/logo", type suffix "_c" and size suffix "_2x", the base
    // folder is followed by "hd/ui/logo_c_2x". A missing or negative scale becomes 1. The smooth
    // flag is read from the platform's own option, not from the size's definition.
    return {.path = baseFolder() + folderOf(size) + name + type.attribute("suffix") + size.attribute("suffix"),
            .extension = type.attribute("extension"),
            .scale = size.number("scale") > 0 ? size.number("scale") : 1,
            .smooth = sizeChoice.flag("smooth")};
}

/// The platform's first `file` or `size` that the entry or its setting allows.
host::Xml TexturePipeline::preferred(const char* choice, const host::Xml& entry) const {
    const host::Xml setting = entry.parent().find("setting", "id", entry.attribute("setting"));
    // The outer loop runs over the platform, so its order decides and the entry can only restrict:
    // a platform with png before jpg picks png for an entry that lists jpg, png.
    for (const host::Xml& option : _platform.children(choice)) {
        if (lists(entry, option) || lists(setting, option)) return option;
    }
    return {};
}

std::string TexturePipeline::baseFolder() const {
    const host::Xml path = _platform.child("path");
    if (path.flag("bundle")) return "app-storage:/";
    return path.text().empty() ? "." : path.text();
}

} // namespace lumenkit
