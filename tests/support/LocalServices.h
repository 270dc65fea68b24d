#pragma once

#include <condition_variable>
#include <mutex>

#include "host/runtime/BuildSettings.h"
#include "host/runtime/Http.h"
#include "host/runtime/Json.h"
#include "services/server/Database.h"
#include "services/server/Server.h"
#include "support/TempDir.h"

namespace support {

/// The real stand-in server on a free loopback port, with ways to make it misbehave. Link `services_server`.
class LocalServices {
public:
    static constexpr const char* password = "open sesame";

    explicit LocalServices(std::string reportKey = "test-report-key")
        : _options{.dataDir = _folder.path(),
                   .reportKey = std::move(reportKey),
                   .intercept = std::bind_front(&LocalServices::intercept, this)} {
        start();
        _options.port = _server->port();
        _url = _server->url();
    }
    ~LocalServices() { stop(); }

    const std::string& url() const { return _url; }
    int port() const { return _options.port; }
    /// For `Launch::settings`.
    host::Record settings() const { return host::serviceAddresses(_url); }
    /// What is written below "files" is served.
    const TempDir& folder() const { return _folder; }
    std::vector<host::Record> log(const std::string& kind) const { return _server->log(kind); }

    void stop() {
        recover();
        _server.reset();
    }
    /// On the same port and data.
    void start() { _server.emplace(_options); }
    /// Restarts as a server that lost the sessions of one scope, such as "player of GAME", or of all.
    void forgetSessions(const std::string& scope = {}) {
        stop();
        services::Database(_folder.path() / "services.db").run("DELETE FROM sessions WHERE ? IN ('', scope)", {scope});
        start();
    }

    /// From now on, calls whose "METHOD /path" contains `part` get this answer.
    void answer(std::string part, services::Answer answer) { misbehave(std::move(part), std::move(answer)); }
    /// From now on such calls wait for `recover`, and are then served. Use a host that does not wait for work.
    void stall(std::string part) { misbehave(std::move(part), std::nullopt); }
    void recover() { misbehave(std::nullopt, std::nullopt); }

    /// How many of the calls so far had `part` in their "METHOD /path".
    int calls(std::string_view part = {}) const {
        const std::lock_guard lock(_mutex);
        return static_cast<int>(std::ranges::count_if(_calls, [&](const auto& call) { return has(call, part); }));
    }

    struct Reply {
        int status;
        host::Value json;
    };
    /// A call made from outside any game.
    Reply call(const std::string& method, const std::string& path, const host::Value& body = {},
               const std::string& token = {}) const {
        const host::Response response =
            host::fetchHttp({.url = _url + path,
                             .method = method,
                             .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
                             .body = body.isNone()   ? ""
                                     : body.isText() ? body.text()
                                                     : host::toJson(body)},
                            {});
        return {response.status, host::parseJson(response.body).value_or(response.body)};
    }

    struct Account {
        std::string id;
        std::string token;
    };
    Account signUp(const std::string& name) const {
        const host::Record body{{"name", name}, {"password", password}};
        const std::string token = call("POST", "/graph/signup", body).json.get("token").text();
        return {call("GET", "/graph/me", {}, token).json.get("id").text(), token};
    }

private:
    static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

    void misbehave(std::optional<std::string> part, std::optional<services::Answer> answer) {
        const std::lock_guard lock(_mutex);
        _faultyPart = std::move(part);
        _faultyAnswer = std::move(answer);
        _changed.notify_all();
    }

    std::optional<services::Answer> intercept(const std::string& method, const std::string& path) {
        std::unique_lock lock(_mutex);
        const std::string call = _calls.emplace_back(method + " " + path);
        const auto faulty = [&] { return _faultyPart && has(call, *_faultyPart); };
        _changed.wait(lock, [&] { return !faulty() || _faultyAnswer; });
        return faulty() ? _faultyAnswer : std::nullopt;
    }

    TempDir _folder;
    services::ServerOptions _options;
    std::string _url;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _calls;
    std::optional<std::string> _faultyPart;
    std::optional<services::Answer> _faultyAnswer;
    std::optional<services::Server> _server;
};

} // namespace support
