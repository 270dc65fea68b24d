/*
 * Ties a uniquely named folder to one object, which cannot be copied, so that a single destructor
 * removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace host {

/// A fresh folder that is removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "emberhoard-XXXXXX";
        // Replaces the six X's in place, so `pattern` then holds the folder's real name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        _path = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace host
