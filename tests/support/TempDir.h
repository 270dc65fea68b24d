/*
 * Adds to the host's temporary folder a way to fill it with files, subfolders included.
 */
#pragma once

#include <fstream>
#include <string_view>

#include "host/runtime/TempDir.h"

namespace support {

class TempDir : public host::TempDir {
public:
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const {
        std::filesystem::path file = path() / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes with this statement, so the content is written out before the
        // caller gets the path.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
};

} // namespace support
