#pragma once

#include <vector>

#include "lumenkit/core/Link.h"
#include "lumenkit/core/lkElement.h"
#include "lumenkit/core/lkFactory.h"

namespace lumenkit {

class lkLink;

/// What an object can be created by.
class ICreator {
public:
    virtual lkCreation& create(const Class& type) = 0;
    virtual void releaseCreatedObjects() = 0;

protected:
    ~ICreator() = default;

    virtual void _addResponsibility(lkCreation& object) = 0;
    virtual void _removeResponsibility(lkCreation& object) = 0;
};

/// Owns what it creates, and releases all of it, in creation order, when it is released itself.
class lkCreator : public lkElement, public ICreator {
public:
    /// The reference is good until the end of the frame; keep it longer in a `Link`.
    template <class T>
    T& create() {
        return static_cast<T&>(create(Class::of<T>()));
    }
    lkCreation& create(const Class& type) override;
    /// By registered name or class id. An unknown name answers the null object, and a script gets null.
    lkCreation* create(std::string_view typeName);

    const std::vector<lkCreation*>& createdObjects() const { return _createdObjects; }

    /// A snapshot of the created objects of one class, safe to walk while objects come and go.
    template <class T>
    std::vector<T*> creations() const {
        std::vector<T*> found;
        for (lkCreation* object : _createdObjects) {
            if (T* wanted = dynamic_cast<T*>(object)) found.push_back(wanted);
        }
        return found;
    }

    void releaseCreatedObjects() override;
    template <class T>
    void releaseCreatedObjects() {
        for (T* object : creations<T>()) object->release();
    }

    /// Points the field at the target until either end is released, or the name is linked anew. A nameless target
    /// takes the link's name.
    template <std::derived_from<lkCreation> T>
    T& link(std::string_view name, Link<T>& field, T& target) {
        unLink(name);
        field = target;
        holdLink(name, target, {&field, [](void* held) { *static_cast<Link<T>*>(held) = nullptr; }});
        return target;
    }
    /// Empties the field linked under the name, if any.
    void unLink(std::string_view name);
    void clearLinks();
    bool hasLink(std::string_view name) const;

    /// Answers a single result by itself, and none or several as a list.
    Value callMethodOnCreations(std::string_view name, const List& values = {});
    Value callMethodOnCreationsOfType(const Class& type, std::string_view name, const List& values = {});

protected:
    void _cleanup() override;
    void _addResponsibility(lkCreation& object) override { _createdObjects.push_back(&object); }
    void _removeResponsibility(lkCreation& object) override { std::erase(_createdObjects, &object); }

private:
    friend class lkCreation;
    friend class lkLink;

    void holdLink(std::string_view name, lkCreation& target, LinkedField field);
    void _removeLink(const lkLink& link);

    std::vector<lkCreation*> _createdObjects;
    /// Each link takes itself out when it is released.
    std::vector<lkLink*> _links;
};

} // namespace lumenkit
