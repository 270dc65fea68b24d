#pragma once

#include <functional>

#include "bake/XmlFile.h"
#include "bake/art/Scope.h"

namespace bake {

using NodeVisitor = std::function<void(pugi::xml_node, Scope&)>;

/// What a walk does with the nodes that are not statements, and with each turn of a loop or branch taken.
struct Visitors {
    NodeVisitor node;
    /// Must go on through the children of the <for>, <if> or <else>, in the scope given.
    NodeVisitor block;
};

/// Goes through an element's children, carrying out <let>, <for>, <if> and <else>.
void runStatements(const XmlFile& file, pugi::xml_node parent, Scope& scope, const Visitors& visit);

} // namespace bake
