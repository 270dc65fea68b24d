#pragma once

#include "services/server/Api.h"

namespace services {

/// The scope of the session that signing in opens; its subject is the account's id.
inline constexpr const char* accountScope = "account";

/// Bodies of a few fields, and of a record or a list of ids.
inline constexpr std::size_t smallBody = std::size_t{4} << 10;
inline constexpr std::size_t recordBody = std::size_t{64} << 10;

/// A route for signed-in accounts only.
inline Intake forAccount(std::size_t maxBody = 0) {
    return {maxBody, [](const Call& call) { call.caller(accountScope); }};
}

/// Accounts, friends, pictures and heart requests, under /graph.
void addSocialRoutes(Api& api);
/// Player records, under /cloud.
void addCloudRoutes(Api& api);
/// The event-report service, under /api.
void addReportRoutes(Api& api, const std::string& applicationKey);
/// The house advertisement, and the web pages that the game links to.
void addPageRoutes(Api& api);

/// The logs that anybody may write to, signed in or not.
void addLogRoutes(Api& api);
/// Adds an entry whose data is JSON text, and keeps the newest entries within `keptBytes`.
void appendLog(Database& database, std::size_t keptBytes, const std::string& kind, const std::string& name,
               const std::string& data);
std::vector<host::Record> readLog(Database& database, const std::string& kind);

} // namespace services
