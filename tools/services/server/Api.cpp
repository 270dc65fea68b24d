/*
 * Carries requests from httplib to the handlers and turns what they return or throw into answers.
 * Registering a route stores it for screen, which decides whether a request is admitted, and gives
 * httplib a function that runs the handler through answer. Each handler works on a Call, which
 * opens a database transaction on first use and is committed only after the handler has returned.
 * A refusal may be thrown from any depth, since guarded makes the response of it.
 */
#include "services/server/Api.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/runtime/Json.h"
#include "services/server/Secrets.h"

namespace services {

// Ends the work by throwing, so the code after a call can rely on the condition.
void require(bool condition, int status, const std::string& message) {
    if (!condition) throw Refusal{status, message};
}

Answer json(const host::Value& value, int status) { return {.status = status, .body = host::toJson(value)}; }

namespace {

/// What the work answers, or the answer to how it failed.
Answer guarded(const httplib::Request& request, const std::function<Answer()>& work) {
    try {
        return work();
    } catch (const Refusal& refusal) {
        return json(host::Record{{"error", refusal.message}}, refusal.status);
    } catch (const std::exception& error) {
        // Never the headers or the body: they carry passwords and tokens.
        fmt::print(stderr, "{} {} failed: {}\n", request.method, request.path, error.what());
        // The caller learns only that something failed. The details stay in the server's error
        // output.
        return json(host::Record{{"error", "The server failed."}}, 500);
    }
}

} // namespace

// An absent body is refused here and not earlier, so handlers that never ask for JSON also work
// without one.
const host::Value& Call::json() const {
    require(_body != nullptr, 400, "The request is not JSON.");
    return *_body;
}

Database& Call::database() const {
    // Later uses within the same call join the transaction that is already open.
    if (!_transaction) _transaction.emplace(_database);
    return _database;
}

void Call::commit() const {
    if (!_transaction) return;
    _transaction->commit();
    // Cleared so that a further use of the database opens a new transaction instead of using a
    // finished one.
    _transaction.reset();
}

std::string Call::baseUrl() const { return "http://" + http.get_header_value("Host"); }

std::string Call::openSession(const std::string& scope, const std::string& subject) const {
    std::string token = randomToken();
    // Only the digest is stored, so the token itself cannot be read back later. The values follow
    // the column order of the table that the Api constructor creates.
    database().run("INSERT INTO sessions VALUES (?, ?, ?)", {scope, tokenDigest(token), subject});
    return token;
}

std::string Call::sessionSubject(const std::string& scope, const std::string& token) const {
    return database()
        .first("SELECT subject FROM sessions WHERE scope = ? AND digest = ?", {scope, tokenDigest(token)})
        .get("subject")
        .text();
}

std::string Call::caller(const std::string& scope) const {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = http.get_header_value("Authorization");
    // The scheme includes its space, so what follows it is the bare token. A missing header,
    // another scheme and a token unknown in this scope all leave the subject empty and end in the
    // same 401.
    std::string subject = header.starts_with(scheme) ? sessionSubject(scope, header.substr(scheme.size())) : "";
    require(!subject.empty(), 401, "Sign in first.");
    return subject;
}

std::string textField(const host::Value& record, std::string_view name, std::size_t maxBytes) {
    const std::string& text = record.get(name).text();
    require(!text.empty(), 400, fmt::format("The {} is missing.", name));
    // The limit counts bytes, so a text with accented letters in UTF-8 reaches it with fewer
    // characters.
    require(text.size() <= maxBytes, 400, fmt::format("The {} is too long.", name));
    return text;
}

std::vector<std::string> textsField(const host::Value& record, std::string_view name, std::size_t maxCount) {
    const host::List& list = record.get(name).list();
    // One item of another type refuses the whole list.
    require(!list.empty() && list.size() <= maxCount && std::ranges::all_of(list, &host::Value::isText), 400,
            fmt::format("\"{}\" must list 1 to {} texts.", name, maxCount));
    std::vector<std::string> texts;
    for (const host::Value& item : list) texts.push_back(item.text());
    return texts;
}

Api::Api(httplib::Server& http, Database& database, const ServerOptions& options)
    : _http(http), _database(database), _options(options) {
    // The key covers scope and digest together, so a token is valid only in the scope it was
    // opened for.
    _database.run(
        "CREATE TABLE IF NOT EXISTS sessions (scope TEXT, digest TEXT, subject TEXT, "
        "PRIMARY KEY (scope, digest))");
}

void Api::get(const std::string& pattern, Handler handler, Intake intake) {
    _http.Get(pattern, add("GET", pattern, std::move(handler), std::move(intake)));
}

void Api::post(const std::string& pattern, Intake intake, Handler handler) {
    _http.Post(pattern, add("POST", pattern, std::move(handler), std::move(intake)));
}

void Api::put(const std::string& pattern, Intake intake, Handler handler) {
    _http.Put(pattern, add("PUT", pattern, std::move(handler), std::move(intake)));
}

void Api::remove(const std::string& pattern, Handler handler, Intake intake) {
    _http.Delete(pattern, add("DELETE", pattern, std::move(handler), std::move(intake)));
}

httplib::Server::Handler Api::add(const std::string& method, const std::string& pattern, Handler handler,
                                  Intake intake) {
    // The pattern is kept here as well as in httplib, because screen has to find the intake rules
    // by itself. The returned function holds this object's address, so the object must outlive the
    // serving of requests.
    _routes.push_back({method, std::regex(pattern), std::move(intake)});
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const Answer result = answer(handler, request);
        response.status = result.status;
        response.set_content(result.body, result.contentType);
    };
}

httplib::Server::HandlerResponse Api::screen(const httplib::Request& request, httplib::Response& response) {
    using enum httplib::Server::HandlerResponse;
    std::smatch matches;
    // The first route registered wins. The search stops at its match, so the captures left in
    // matches belong to that route.
    const auto route = std::ranges::find_if(_routes, [&](const Route& each) {
        return each.method == request.method && std::regex_match(request.path, matches, each.pattern);
    });
    if (route == _routes.end()) return Unhandled;

    // Ahead of the checks, so that a call refused by them is seen too.
    constexpr int admitted = 0;
    const auto intercepted = _options.intercept ? _options.intercept(request.method, request.path) : std::nullopt;
    // An intercepted answer takes the place of the size and admission checks, which then do not
    // run.
    const Answer verdict = intercepted ? *intercepted : guarded(request, [&] {
        const auto length = std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10);
        require(length <= route->intake.maxBody, 413, "The request is too large.");
        // There is no body at this stage, so a check that asks for JSON is refused with 400.
        // Nothing here commits the call.
        if (route->intake.admit) route->intake.admit(Call(request, matches, _database, nullptr));
        // Zero is no HTTP status, so it can mark a request that may go on. Unhandled then lets
        // httplib continue to the handler.
        return Answer{.status = admitted};
    });
    if (verdict.status == admitted) return Unhandled;
    response.status = verdict.status;
    response.set_content(verdict.body, verdict.contentType);
    return Handled;
}

Answer Api::answer(const Handler& handler, const httplib::Request& request) {
    return guarded(request, [&] {
        // Declared ahead of the call, which only points to it.
        std::optional<host::Value> body;
        if (!request.body.empty()) body = host::parseJson(request.body);
        const Call call(request, request.matches, _database, body ? &*body : nullptr);
        Answer result = handler(call);
        // Committing before the answer is returned means that a failed commit is reported as an
        // error and not as a success. A handler that throws never gets this far.
        call.commit();
        return result;
    });
}

} // namespace services
