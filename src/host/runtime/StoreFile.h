#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace host {

/// The SQLite file behind the stores: a text for each name. It is opened when first needed, and again after a
/// failure, which throws std::runtime_error. A damaged file is set aside.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path path) : _path(std::move(path)) {}

    std::optional<std::string> read(std::string_view name);
    /// Answers false, and leaves the store alone, when another process has written it since this object last read
    /// or wrote it: an older copy must never replace a newer one.
    bool write(std::string_view name, std::string_view text);
    /// The same for several stores at once, in one transaction: for each, whether it was written.
    std::vector<bool> write(const std::vector<std::pair<std::string, std::string>>& texts);
    /// Keeps a store that cannot be understood under another name, out of the way, and answers that name.
    std::optional<std::string> setAside(std::string_view name);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    template <class Work>
    auto attempt(const Work& work);
    std::optional<std::string> query(const char* sql, std::initializer_list<std::string_view> parameters);
    std::optional<std::string> execute(const char* sql, std::initializer_list<std::string_view> parameters = {});
    std::optional<std::string> readWithoutWriting(const char* sql, std::string_view name);
    void connect(const std::string& address, int flags);
    void open();
    void setFileAside(std::string_view reason);

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Close> _database;
    /// What each store held when this object last read or wrote it; nothing for a store that was not there.
    std::map<std::string, std::optional<std::string>, std::less<>> _seen;
};

} // namespace host
