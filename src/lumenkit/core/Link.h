#pragma once

#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace lumenkit {

/// Names one life of one object. It goes stale when that life ends, even if the memory is used again.
class Life {
public:
    static Life begin();
    void end();

    bool ongoing() const { return _generation != 0 && generations[_slot] == _generation; }
    friend bool operator==(Life, Life) = default;

private:
    static std::vector<std::uint32_t> generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Thrown by the use of an empty link. It ends the running callback, is reported, and play goes on.
class EmptyLink : public std::logic_error {
public:
    explicit EmptyLink(const std::type_info& link);
};

/// A field that an owner's `link` set, with the way to empty it.
struct LinkedField {
    void* field = nullptr;
    void (*clear)(void* field) = nullptr;
};

/// A reference to a framework object that empties itself when the object is released. It owns nothing.
template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    Link(T& target) : _target(&target), _life(target.life()) {}
    Link(T* target) : _target(target), _life(target ? target->life() : Life()) {}

    /// The target, or null.
    T* get() const { return _life.ongoing() ? _target : nullptr; }
    explicit operator bool() const { return _life.ongoing(); }

    T& operator*() const {
        if (!_life.ongoing()) throw EmptyLink(typeid(Link));
        return *_target;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    /// Releases the target, if there is one.
    void release() const {
        if (T* target = get()) target->release();
    }

    friend bool operator==(const Link& a, const Link& b) { return a.get() == b.get(); }
    friend bool operator==(const Link& link, const T* target) { return link.get() == target; }

private:
    T* _target = nullptr;
    Life _life;
};

} // namespace lumenkit
