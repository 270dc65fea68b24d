#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A content hash, built up piece by piece: `Digest().add("atlas 1").add(text)`.
class Digest {
public:
    Digest& add(std::string_view piece);
    const std::string& hex() const { return _hex; }

private:
    std::string _hex;
};

} // namespace bake
