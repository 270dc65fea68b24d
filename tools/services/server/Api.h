#pragma once

#include <functional>
#include <string>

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
struct Call {
    const httplib::Request& http;
    Database& database;

    /// A group of the route's pattern, from 1.
    std::string pathPart(std::size_t group) const { return http.matches[group]; }
    host::Value json(std::size_t maxBytes = std::size_t{64} << 10) const;
    /// This server as the caller reaches it.
    std::string baseUrl() const;

    /// Gives a token that stands for `subject` in calls to the service named by `scope`.
    std::string openSession(const std::string& scope, const std::string& subject) const;
    /// Whom the token stands for; empty if nobody.
    std::string sessionSubject(const std::string& scope, const std::string& token) const;
    /// Whom the bearer token stands for. Refuses a call without a good one.
    std::string caller(const std::string& scope) const;
};

/// The text of a field, which must not be empty.
std::string textField(const host::Value& record, std::string_view name, std::size_t maxBytes);
/// The texts of a list field, which must not be empty.
std::vector<std::string> textsField(const host::Value& record, std::string_view name, std::size_t maxCount);

/// Routes calls to their handlers, one call at a time and each in a transaction.
class Api {
public:
    using Handler = std::function<Answer(const Call&)>;

    Api(httplib::Server& http, Database& database, const ServerOptions& options);

    Database& database() { return _database; }

    void get(const std::string& pattern, Handler handler) { _http.Get(pattern, wrap(std::move(handler))); }
    void post(const std::string& pattern, Handler handler) { _http.Post(pattern, wrap(std::move(handler))); }
    void put(const std::string& pattern, Handler handler) { _http.Put(pattern, wrap(std::move(handler))); }
    void remove(const std::string& pattern, Handler handler) { _http.Delete(pattern, wrap(std::move(handler))); }

private:
    httplib::Server::Handler wrap(Handler handler);
    Answer answer(const Handler& handler, const httplib::Request& request);

    httplib::Server& _http;
    Database& _database;
    decltype(ServerOptions::intercept) _intercept;
};

} // namespace services
