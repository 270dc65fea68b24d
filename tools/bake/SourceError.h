#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace bake {

/// A fault in a source file, worded as a compiler would, so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view problem)
        : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, problem)) {}
};

} // namespace bake
