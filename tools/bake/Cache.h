#pragma once

#include <filesystem>
#include <functional>

#include "bake/Digest.h"

namespace bake {

/// Folders of results, named by what they were made from. Any number of threads and processes may share one.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    /// The folder stored under a key; `fill` is called to make it if need be. A failure stores nothing.
    std::filesystem::path fetch(const Digest& key, const std::function<void(const std::filesystem::path&)>& fill) const;

private:
    std::filesystem::path _folder;
};

} // namespace bake
