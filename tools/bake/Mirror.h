#pragma once

#include <filesystem>
#include <map>

namespace bake {

/// Keeps a folder equal to a set of files that lie elsewhere, touching only what differs.
class Mirror {
public:
    explicit Mirror(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Adds a file, or all below a folder, under a name inside the mirror. What does not exist adds nothing.
    void add(const std::filesystem::path& origin, const std::filesystem::path& name = {});
    /// Copies what is new, and removes what an earlier run copied that is no longer wanted.
    void update() const;

private:
    std::filesystem::path _folder;
    std::map<std::filesystem::path, std::filesystem::path> _origins;
};

} // namespace bake
