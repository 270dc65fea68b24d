/*
 * Small helpers for building an XML document with pugixml and saving it.
 */
#pragma once

#include <filesystem>
#include <stdexcept>

#include <pugixml.hpp>

#include "bake/art/Value.h"

namespace bake {

inline pugi::xml_node addElement(pugi::xml_node parent, const char* name,
                                 std::initializer_list<std::pair<const char*, Value>> attributes = {}) {
    pugi::xml_node element = parent.append_child(name);
    // Attributes are stored as text, so lists are joined with spaces and a number that is not
    // finite throws.
    for (const auto& [key, value] : attributes) element.append_attribute(key) = value.text().c_str();
    return element;
}

// Indents by two spaces and turns a failed write into an exception.
inline void saveXml(const pugi::xml_document& document, const std::filesystem::path& file) {
    if (!document.save_file(file.c_str(), "  ")) throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
