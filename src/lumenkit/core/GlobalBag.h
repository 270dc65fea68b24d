#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "lumenkit/core/Link.h"

namespace lumenkit {

class lkCreation;
class lkElement;

/// What long-lived objects have published by name with `makeGlobal`. An entry goes with its publisher.
class GlobalBag {
public:
    /// The object published under the name, or null.
    template <class T>
    T* find(std::string_view name) const {
        const auto* link = value<Link<lkCreation>>(name);
        return link ? dynamic_cast<T*>(link->get()) : nullptr;
    }

    /// The same for an object that has to be there; its absence counts as the use of an empty link.
    template <class T>
    T& get(std::string_view name) const {
        return *Link<T>(find<T>(name));
    }

    /// The plain value published under the name, or null.
    template <class T>
    const T* value(std::string_view name) const {
        return std::any_cast<T>(entry(name));
    }

    bool contains(std::string_view name) const { return entry(name) != nullptr; }

    void set(std::string_view name, std::any value, const lkElement& owner);
    void erase(std::string_view name);
    void eraseOwnedBy(const lkElement& owner);

private:
    struct Entry {
        std::any value;
        const lkElement* owner;
    };

    const std::any* entry(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace lumenkit
