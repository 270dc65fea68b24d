#pragma once

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <httplib.h>

#include "services/server/Database.h"
#include "services/server/Server.h"

namespace services {

/// Room for the reports of a long time offline, which all come in one post.
inline constexpr std::size_t maxRequestBytes = std::size_t{16} << 20;

/// Thrown to answer a call with a 4xx status; whatever the call had changed is undone.
struct Refusal {
    int status;
    std::string message;
};

void require(bool condition, int status, const std::string& message);
Answer json(const host::Value& value, int status = 200);

/// One request. Each way of reading it refuses what is malformed.
class Call {
public:
    Call(const httplib::Request& http, const std::smatch& matches, Database& database, const host::Value* body)
        : http(http), _matches(matches), _database(database), _body(body) {}

    const httplib::Request& http;

    /// A group of the route's pattern, from 1.
    std::string pathPart(std::size_t group) const { return _matches[group]; }
    /// The body, which was parsed before the call took the database.
    const host::Value& json() const;
    /// This server as the caller reaches it.
    std::string baseUrl() const;
    /// The database, which the call then has to itself until it ends. Work that needs none goes first.
    Database& database() const;
    /// Keeps what the call has changed so far, which is otherwise undone, and lets other calls at the database.
    void commit() const;

    /// Gives a token that stands for `subject` in calls to the service named by `scope`.
    std::string openSession(const std::string& scope, const std::string& subject) const;
    /// Whom the token stands for; empty if nobody.
    std::string sessionSubject(const std::string& scope, const std::string& token) const;
    /// Whom the bearer token stands for. Refuses a call without a good one.
    std::string caller(const std::string& scope) const;

private:
    const std::smatch& _matches;
    Database& _database;
    const host::Value* _body;
    mutable std::optional<Database::Transaction> _transaction;
};

/// What a route takes, checked before its body is read: how much, and from whom.
struct Intake {
    /// The most bytes of body; a route that reads none takes none.
    std::size_t maxBody = 0;
    /// Refuses a caller without the session that the route needs.
    std::function<void(const Call&)> admit;
};

/// The text of a field, which must not be empty.
std::string textField(const host::Value& record, std::string_view name, std::size_t maxBytes);
/// The texts of a list field, which must not be empty.
std::vector<std::string> textsField(const host::Value& record, std::string_view name, std::size_t maxCount);

/// Routes calls to their handlers. A call has the database to itself from its first use of it, and has parsed its
/// body before then, so that a big body keeps no other call waiting.
class Api {
public:
    using Handler = std::function<Answer(const Call&)>;

    Api(httplib::Server& http, Database& database, const ServerOptions& options);

    Database& database() { return _database; }
    const ServerOptions& options() const { return _options; }

    void get(const std::string& pattern, Handler handler, Intake intake = {});
    void post(const std::string& pattern, Intake intake, Handler handler);
    void put(const std::string& pattern, Intake intake, Handler handler);
    void remove(const std::string& pattern, Handler handler, Intake intake = {});

    /// Refuses a call to a route before its body is read, if it is too large or lacks its session.
    httplib::Server::HandlerResponse screen(const httplib::Request& request, httplib::Response& response);

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Intake intake;
    };

    httplib::Server::Handler add(const std::string& method, const std::string& pattern, Handler handler, Intake intake);
    Answer answer(const Handler& handler, const httplib::Request& request);

    httplib::Server& _http;
    Database& _database;
    const ServerOptions& _options;
    std::vector<Route> _routes;
};

} // namespace services
