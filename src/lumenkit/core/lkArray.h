#pragma once

#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

/// A list that owns what is created through it. It is no `lkObject`: cancelling delays does not reach through it.
template <class T>
class lkArray final : public lkCreation {
public:
    using Elements = std::vector<Link<T>>;

    /// Appends an object without taking it over; `push(create<T>())` appends one that the array owns.
    T& push(T& element) {
        _elements.emplace_back(element);
        return element;
    }

    Elements& elements() { return _elements; }
    T& operator[](std::size_t index) const { return *_elements.at(index); }
    std::size_t size() const { return _elements.size(); }
    bool empty() const { return _elements.empty(); }
    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

private:
    void onRelease() override { _elements.clear(); }

    Elements _elements;
};

} // namespace lumenkit
