#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string readFile(const std::filesystem::path& file);
/// Makes the folders that lead to the file.
void writeFile(const std::filesystem::path& file, std::string_view content);
/// Every file below a folder (with the given extension, such as ".svg"), sorted; none if there is no such folder.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension = {});

} // namespace bake
