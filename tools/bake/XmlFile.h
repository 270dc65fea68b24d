#pragma once

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "bake/SourceError.h"

namespace bake {

/// A parsed source that can tell on which line each of its nodes stands.
class XmlFile {
public:
    explicit XmlFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return _path; }
    const std::string& text() const { return _text; }
    pugi::xml_node root() const { return _document.document_element(); }

    SourceError errorAt(pugi::xml_node node, std::string_view problem) const;

    /// Runs `work`, and lays any failure that has no place yet at the node's door.
    template <class Work>
    auto blame(pugi::xml_node node, Work work) const {
        try {
            return work();
        } catch (const SourceError&) {
            throw;
        } catch (const std::exception& error) {
            throw errorAt(node, error.what());
        }
    }

private:
    int lineAt(std::ptrdiff_t offset) const;

    std::filesystem::path _path;
    std::string _text;
    pugi::xml_document _document;
};

} // namespace bake
