/*
 * Keeps the text of a source beside its parsed tree, so that the offsets pugixml reports can be
 * turned into line numbers for errors.
 */
#include "bake/XmlFile.h"

#include <algorithm>

#include "bake/Files.h"

namespace bake {

XmlFile::XmlFile(std::filesystem::path path) : _path(std::move(path)), _text(readFile(_path)) {
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result) throw SourceError(_path, lineAt(result.offset), result.description());
}

SourceError XmlFile::errorAt(pugi::xml_node node, std::string_view problem) const {
    return {_path, lineAt(node.offset_debug()), problem};
}

int XmlFile::lineAt(std::ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
}

} // namespace bake
