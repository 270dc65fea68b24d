#pragma once

#include <functional>
#include <string>

#include "host/runtime/TempDir.h"

namespace bench {

/// The shipped app folder, with other levels.
class StagedApp {
public:
    /// `edit` is given each level's id and the markup inside it, which it may change.
    explicit StagedApp(const std::function<void(int, std::string&)>& edit);

    const std::filesystem::path& path() const { return _folder.path(); }

private:
    host::TempDir _folder;
};

/// The markup of `count` goals, three of them shown, in the first three colours of `tileTypes`.
std::string goalsMarkup(int moves, int count, int amount, std::string_view tileTypes);

} // namespace bench
