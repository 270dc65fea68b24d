#include "services/server/Api.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/runtime/Json.h"
#include "services/server/Secrets.h"

namespace services {

void require(bool condition, int status, const std::string& message) {
    if (!condition) throw Refusal{status, message};
}

Answer json(const host::Value& value, int status) { return {.status = status, .body = host::toJson(value)}; }

host::Value Call::json(std::size_t maxBytes) const {
    require(http.body.size() <= maxBytes, 413, "The request is too large.");
    auto value = host::parseJson(http.body);
    require(value.has_value(), 400, "The request is not JSON.");
    return std::move(*value);
}

std::string Call::baseUrl() const { return "http://" + http.get_header_value("Host"); }

std::string Call::openSession(const std::string& scope, const std::string& subject) const {
    std::string token = randomToken();
    database.run("INSERT INTO sessions VALUES (?, ?, ?)", {scope, tokenDigest(token), subject});
    return token;
}

std::string Call::sessionSubject(const std::string& scope, const std::string& token) const {
    return database.first("SELECT subject FROM sessions WHERE scope = ? AND digest = ?", {scope, tokenDigest(token)})
        .get("subject")
        .text();
}

std::string Call::caller(const std::string& scope) const {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = http.get_header_value("Authorization");
    std::string subject = header.starts_with(scheme) ? sessionSubject(scope, header.substr(scheme.size())) : "";
    require(!subject.empty(), 401, "Sign in first.");
    return subject;
}

std::string textField(const host::Value& record, std::string_view name, std::size_t maxBytes) {
    const std::string& text = record.get(name).text();
    require(!text.empty(), 400, fmt::format("The {} is missing.", name));
    require(text.size() <= maxBytes, 400, fmt::format("The {} is too long.", name));
    return text;
}

std::vector<std::string> textsField(const host::Value& record, std::string_view name, std::size_t maxCount) {
    const host::List& list = record.get(name).list();
    require(!list.empty() && list.size() <= maxCount && std::ranges::all_of(list, &host::Value::isText), 400,
            fmt::format("\"{}\" must list 1 to {} texts.", name, maxCount));
    std::vector<std::string> texts;
    for (const host::Value& item : list) texts.push_back(item.text());
    return texts;
}

Api::Api(httplib::Server& http, Database& database, const ServerOptions& options)
    : _http(http), _database(database), _intercept(options.intercept) {
    _database.run(
        "CREATE TABLE IF NOT EXISTS sessions (scope TEXT, digest TEXT, subject TEXT, "
        "PRIMARY KEY (scope, digest))");
}

httplib::Server::Handler Api::wrap(Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const auto intercepted = _intercept ? _intercept(request.method, request.path) : std::nullopt;
        const Answer result = intercepted ? *intercepted : answer(handler, request);
        response.status = result.status;
        response.set_content(result.body, result.contentType);
    };
}

Answer Api::answer(const Handler& handler, const httplib::Request& request) {
    try {
        Database::Transaction transaction(_database);
        Answer result = handler({request, _database});
        transaction.commit();
        return result;
    } catch (const Refusal& refusal) {
        return json(host::Record{{"error", refusal.message}}, refusal.status);
    } catch (const std::exception& error) {
        // Never the headers or the body: they carry passwords and tokens.
        fmt::print(stderr, "{} {} failed: {}\n", request.method, request.path, error.what());
        return json(host::Record{{"error", "The server failed."}}, 500);
    }
}

} // namespace services
