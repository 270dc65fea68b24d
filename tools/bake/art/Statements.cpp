/*
 * Walks the children of an XML element and carries out the control statements, handing all other
 * nodes to the visitor. Loops and taken branches get a scope of their own and pass it to the block
 * visitor, which is expected to walk their children in turn. A let writes into the scope it was
 * given, so later siblings see it.
 */
#include "bake/art/Statements.h"

#include <optional>
#include <utility>

#include "bake/art/Expression.h"

namespace bake {
namespace {

void runLet(pugi::xml_node let, Scope& scope) {
    // Attributes are set in order, so a later one can use an earlier one of the same let.
    for (const auto attribute : let.attributes()) scope.set(attribute.name(), interpolate(attribute.value(), scope));
}

void runLoop(pugi::xml_node loop, const Scope& scope, const Visitors& visit) {
    std::vector<std::pair<std::string, Value::List>> lists;
    for (const auto attribute : loop.attributes()) {
        // Every list is worked out in the outer scope before the first turn, so none can use
        // another's loop variable.
        lists.emplace_back(attribute.name(), interpolate(attribute.value(), scope).list());
        if (lists.back().second.size() != lists.front().second.size()) {
            throw std::runtime_error("the lists of a <for> differ in length");
        }
    }
    if (lists.empty()) throw std::runtime_error("<for> needs a variable and a list");
    for (std::size_t index = 0; index < lists.front().second.size(); ++index) {
        Scope turn(&scope);
        // Set before the lists, so a loop variable named index takes its place.
        turn.set("index", static_cast<double>(index));
        for (const auto& [name, items] : lists) turn.set(name, items[index]);
        visit.block(loop, turn);
    }
}

/// Tells whether the branch was taken.
bool runBranch(pugi::xml_node branch, const Scope& scope, const Visitors& visit) {
    const auto test = branch.attribute("test");
    // A branch without a test is taken, which is how a plain else works.
    if (test && !interpolate(test.value(), scope).isTrue()) return false;
    Scope inner(&scope);
    visit.block(branch, inner);
    return true;
}

} // namespace

void runStatements(const XmlFile& file, pugi::xml_node parent, Scope& scope, const Visitors& visit) {
    std::optional<bool> branchTaken;
    for (const pugi::xml_node node : parent.children()) {
        file.blame(node, [&] {
            const std::string_view name = node.name();
            // Cleared for every node, so an else counts only directly after an if or another else.
            const std::optional<bool> earlier = std::exchange(branchTaken, {});
            if (name == "let") {
                runLet(node, scope);
            } else if (name == "for") {
                runLoop(node, scope, visit);
            } else if (name == "if") {
                if (!node.attribute("test")) throw std::runtime_error("<if> needs a test");
                branchTaken = runBranch(node, scope, visit);
            } else if (name == "else") {
                if (!earlier) throw std::runtime_error("<else> must follow an <if>");
                // Once one branch was taken, the rest of the chain is skipped without working out
                // its tests. After a false if, an else with a true test runs and a following else
                // does not.
                branchTaken = *earlier || runBranch(node, scope, visit);
            } else {
                visit.node(node, scope);
            }
        });
    }
}

} // namespace bake
