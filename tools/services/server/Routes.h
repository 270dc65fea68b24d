#pragma once

#include "services/server/Api.h"

namespace services {

/// The scope of the session that signing in opens; its subject is the account's id.
inline constexpr const char* accountScope = "account";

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
void appendLog(Database& database, const std::string& kind, const std::string& name, const host::Value& data);
std::vector<host::Record> readLog(Database& database, const std::string& kind);

} // namespace services
