#pragma once

#include <vector>

#include "lumenkit/core/Link.h"
#include "lumenkit/core/lkElement.h"
#include "lumenkit/core/lkFactory.h"

namespace lumenkit {

/// Owns what it creates, and releases all of it, in creation order, when it is released itself.
class lkCreator : public lkElement {
public:
    /// The reference is good until the end of the frame; keep it longer in a `Link`.
    template <class T>
    T& create() {
        return static_cast<T&>(create(Class::of<T>()));
    }
    lkCreation& create(const Class& type);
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

    void releaseCreatedObjects();
    template <class T>
    void releaseCreatedObjects() {
        for (T* object : creations<T>()) object->release();
    }

    /// Answers a single result by itself, and none or several as a list.
    Value callMethodOnCreations(std::string_view name, const List& values = {});
    Value callMethodOnCreationsOfType(const Class& type, std::string_view name, const List& values = {});

protected:
    void _cleanup() override;

private:
    friend class lkCreation;

    std::vector<lkCreation*> _createdObjects;
};

} // namespace lumenkit
