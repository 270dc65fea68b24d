/*
 * Holds the current player, the session tokens and a queue of uploads in one store, and brings
 * them into line with the server. `init` must come first. `queueUpload` only fills the queue;
 * `update` sends from it, and `uploaded` sorts each answer into an acknowledgement, a conflict, a
 * refusal or a delay. A record carries the version it was built on, and `reconcile` merges when
 * the cloud has moved on from that. Changes that belong together run in `inOneWrite`, which saves
 * them as one state.
 */
#include "host/services/standin/CloudStandIn.h"

#include <stdexcept>

#include <fmt/format.h>

#include "host/runtime/Clock.h"
#include "host/runtime/Diagnostics.h"
#include "host/runtime/Host.h"
#include "host/runtime/Loader.h"
#include "host/runtime/Random.h"
#include "host/runtime/Stores.h"
#include "host/services/standin/SocialStandIn.h"

namespace host {
namespace {

constexpr double retryDelayMs = 15'000;

bool isPlayer(const Value& json) {
    return !json.get("id").text().empty() && json.get("version").isNumber() && json.get("fields").isRecord();
}

bool isPlayer(const Value& json, const std::string& id) { return isPlayer(json) && json.get("id") == id; }

// An answer that is ok but still ends here had the wrong shape, so the callback gets the error and
// status of `senseless` rather than those of a success.
void fail(const CloudClient::Failed& failed, const ServiceLink::Reply& reply) {
    const auto failure = reply.ok ? ServiceLink::Reply::senseless() : reply;
    failed(failure.error, failure.status);
}

} // namespace

CloudStandIn::CloudStandIn(Host& host, Errands& errands, const SocialStandIn& social)
    : _host(host), _social(social), _link(host, errands, "backendUrl") {}

// The key ships in every copy of the game, so it proves nothing: the server goes by session tokens alone.
void CloudStandIn::init(const std::string& gameId, const std::string& /*gameKey*/, const std::string& appVersion) {
    _root = "/" + escapeUrl(gameId);
    _storeName = "host.cloud." + gameId;
    _appVersion = appVersion;

    const Record& stored = _host.stores().data(_storeName);
    _tokens = stored.get("tokens").record();
    _queue = stored.get("queue").record();
    _refused = stored.get("refused").record();
    _player = makePlayer(storedPlayer(stored.get("player")));
    // Logins, logouts and refreshes only `assign` into this object, so one watch lasts until the
    // next `init`.
    watch(*_player, [this] { write(); });
    write();
}

Record CloudStandIn::storedPlayer(const Value& stored) {
    if (isPlayer(stored)) return stored.record();
    Record guest = newGuest();
    if (stored.isNone()) return guest;
    _host.stores().setAside(_storeName, "its player has the wrong shape");
    // Its progress stays on the device as a guest's, until a login carries it over.
    if (stored.get("fields").isRecord()) guest["fields"] = stored.get("fields");
    return guest;
}

CloudPlayer& CloudStandIn::player() {
    if (!_player) throw std::logic_error("the cloud client was not initialised");
    return *_player;
}

Connection CloudStandIn::loginWithKey(const std::string& key, Replaced done, Failed failed) {
    const ServiceLink::Call call{"POST", _root + "/login", Record{{"key", key}}, _social.token()};
    return _link.call(call, [this, done = std::move(done), failed = std::move(failed)](const Reply& reply) {
        if (!reply.ok || !isPlayer(reply.json) || reply.json.get("token").text().empty()) return fail(failed, reply);
        const std::string& id = reply.json.get("id").text();
        // The token goes in before the player is replaced: the write that ends `replacePlayer`
        // keeps it because this id is the current one by then.
        _tokens[id] = reply.json.get("token");
        _refused.erase(id);
        _renewals.erase(id);
        _retryAtMs = 0;
        replacePlayer(reply.json.record(), done);
    });
}

void CloudStandIn::logout() {
    assign(player(), newGuest());
    // The old player's token goes with this write, unless an upload of that player still waits in
    // the queue.
    write();
}

Connection CloudStandIn::refresh(Replaced done, Failed failed) {
    const std::string id = player().id();
    return _link.call(playerCall("GET", id),
                      [this, id, done = std::move(done), failed = std::move(failed)](const Reply& reply) {
                          // The answer belongs to the player who asked. Applied after a login or
                          // logout, it would overwrite someone else's record.
                          if (!isCurrent(id)) return failed("The player has logged out.", 0);
                          if (reply.ok && isPlayer(reply.json, id)) return replacePlayer(reply.json.record(), done);
                          // A server that forgot the session may have forgotten the record: keep it for the next login.
                          if (!isTransient(reply.status)) queueUpload(*_player);
                          // Comes last, as the callback may log the player out, and the record has
                          // to be in the queue by then.
                          fail(failed, reply);
                      });
}

void CloudStandIn::queueUpload(const CloudPlayer& player) {
    if (player.authType() == CloudPlayer::AuthType::guest) return;
    // One entry per player: a later record takes the place of one still waiting.
    _queue[player.id()] = describe(player);
    _retryAtMs = 0;
    write();
}

// Status 0, which stands for no usable answer, counts as transient too.
bool CloudStandIn::isTransient(int status) const { return status != statusUnauthorized && status != statusForbidden; }

Connection CloudStandIn::query(const std::string& condition, const std::vector<std::string>& values, int limit,
                               std::function<void(Players)> done, Failed failed) {
    const Record body{{"condition", condition}, {"values", List(values.begin(), values.end())}, {"limit", limit}};
    const ServiceLink::Call call{"POST", _root + "/query", body, _tokens.get(player().id()).text()};
    return _link.call(call, [this, done = std::move(done), failed = std::move(failed)](const Reply& reply) {
        if (!reply.ok || !reply.json.get("players").isList()) return fail(failed, reply);
        Players players;
        for (const Value& found : reply.json.get("players").list()) {
            // A malformed entry is left out, and the others still arrive.
            if (isPlayer(found)) players.push_back(makePlayer(found.record()));
        }
        done(std::move(players));
    });
}

void CloudStandIn::logEvent(const std::string& id, const Record& data) { log("event", id, data); }

void CloudStandIn::logError(const std::string& error, const std::string& message) {
    log("error", "error", {{"error", error}, {"message", message}});
}

void CloudStandIn::logWarning(const std::string& text) { log("warning", text, {}); }

void CloudStandIn::update() {
    if (!_link.online() || _host.clock().elapsedMs() < _retryAtMs) return;
    for (const auto& [id, queued] : _queue) {
        // A player is passed over without a token, after a lasting refusal, or while an upload or
        // a new session is under way. So two uploads of one player never overlap.
        if (!_tokens.contains(id) || _refused.contains(id) || _uploads[id].connected() || renewing(id)) continue;
        ServiceLink::Call call = playerCall("PUT", id);
        call.body = queued;
        // The callback keeps its own copy of what was sent: the queue entry may be replaced before
        // the answer comes, and `acknowledge` compares the two.
        _uploads[id] = _link.call(call, [this, sent = queued.record()](const Reply& reply) { uploaded(sent, reply); });
    }
}

Record CloudStandIn::newGuest() {
    // Sixteen hex digits, padded with zeros: bits of 255 give "guest-00000000000000ff".
    return {{"id", fmt::format("guest-{:016x}", _host.random().bits())}, {"guest", true}};
}

bool CloudStandIn::isCurrent(const std::string& id) const { return _player->id() == id; }

bool CloudStandIn::renewing(const std::string& id) const {
    const auto renewal = _renewals.find(id);
    return renewal != _renewals.end() && renewal->second.connected();
}

ServiceLink::Call CloudStandIn::playerCall(const std::string& method, const std::string& id) const {
    return {.method = method, .path = _root + "/players/" + escapeUrl(id), .token = _tokens.get(id).text()};
}

/// The cloud's record with whatever still waits in the queue for it.
Record CloudStandIn::reconcile(const Record& answer) {
    const std::string id = answer.get("id").text();
    const Value& landed = _acknowledged.get(id);
    // With version 5 landed and 4 in the answer, the landed record is the newer one and stands in
    // for the answer.
    const bool stale = isPlayer(landed) && landed.get("version").number() > answer.get("version").number();
    const Record& cloud = stale ? landed.record() : answer;
    if (!_queue.contains(id)) return cloud;
    Record queued = _queue.get(id).record();
    // Built on the version that the cloud still has, the queued record is simply newer. It stays
    // in the queue to be sent.
    if (queued.get("version") == cloud.get("version")) return queued;

    const auto cloudVersion = makePlayer(cloud);
    // The entry goes before `onConflict`, which may queue the merged record under the same id;
    // erased afterwards, that upload would be lost. If nothing is queued there, the old entry is
    // gone for good.
    _queue.erase(id);
    makePlayer(queued)->onConflict(*cloudVersion);
    return describe(*cloudVersion);
}

void CloudStandIn::replacePlayer(const Record& cloud, const Replaced& done) {
    inOneWrite([&] {
        // A copy with no watch on it, taken before `assign` overwrites the player. The write waits
        // until `done` has returned.
        const auto previous = makePlayer(describe(*_player));
        assign(*_player, reconcile(cloud));
        done(*previous);
    });
}

void CloudStandIn::uploaded(const Record& sent, const Reply& reply) {
    const std::string& id = sent.get("id").text();
    inOneWrite([&] {
        if (reply.ok && isPlayer(reply.json, id)) return acknowledge(sent, reply.json.get("version"));
        // A conflict at the very version that was sent leaves nothing to merge, so it falls
        // through to the delay below rather than being sent again at once.
        if (reply.status == statusConflict && isPlayer(reply.json, id) &&
            reply.json.get("version") != sent.get("version")) {
            return resolveConflict(reply.json.record());
        }
        if (!isTransient(reply.status)) return refused(id);
        // One delay for all players: a failure at 60,000 ms holds new uploads until 75,000, unless
        // a login, a queued record or a new session sets it back to 0.
        _retryAtMs = _host.clock().elapsedMs() + retryDelayMs;
    });
}

// The server forgets sessions; one that is refused gets a single new one, or the uploads stop until a login.
void CloudStandIn::refused(const std::string& id) {
    if (_renewals.contains(id)) {
        // Saved in the store, unlike `_renewals`, so the refusal outlasts a restart.
        _refused[id] = true;
        _renewals.erase(id);
        printError("Cloud",
                   fmt::format("the cloud refuses to save the player \"{}\"; the record is kept on this device "
                               "and sent after the next sign-in",
                               id));
        return;
    }
    // The player's id serves as the key, so this works only while the social session belongs to
    // that player.
    const ServiceLink::Call call{"POST", _root + "/login", Record{{"key", id}}, _social.token()};
    _renewals[id] = _link.call(call, [this, id](const Reply& reply) {
        inOneWrite([&] {
            if (reply.ok && isPlayer(reply.json, id) && !reply.json.get("token").text().empty()) {
                // The entry in `_renewals` stays after this success: if the next upload is refused
                // as well, `refused` finds it and stops.
                _tokens[id] = reply.json.get("token");
                _retryAtMs = 0;
            } else if (isTransient(reply.status)) {
                // This was no refusal, so the attempt does not count, and the next refused upload
                // may ask again.
                _renewals.erase(id);
                _retryAtMs = _host.clock().elapsedMs() + retryDelayMs;
            } else {
                // The entry exists by now, so this call takes the first branch and asks for no
                // further session.
                refused(id);
            }
        });
    });
}

/// Whatever was built on the record sent is now built on the cloud's new version.
void CloudStandIn::acknowledge(const Record& sent, const Value& version) {
    const std::string& id = sent.get("id").text();
    Record landed = sent;
    landed["version"] = version;
    _acknowledged[id] = std::move(landed);
    _renewals.erase(id);
    // Nothing newer was queued since the send, so the entry is done.
    if (_queue.get(id) == sent) {
        _queue.erase(id);
    } else if (_queue.get(id).get("version") == sent.get("version")) {
        // The record was queued again while the upload was under way. Sent on version 3 and
        // answered with 4, the waiting one moves from 3 to 4; left at 3, it would conflict with
        // the player's own upload.
        _queue[id].editRecord()["version"] = version;
    }
    // If the versions differ, the player was replaced in the meantime and does not build on what
    // was sent. Fields gained since the send are kept, as only the version changes.
    if (Record current = describe(*_player); isCurrent(id) && current.get("version") == sent.get("version")) {
        current["version"] = version;
        assign(*_player, current);
    }
}

void CloudStandIn::resolveConflict(const Record& cloud) {
    if (!isCurrent(cloud.get("id").text())) {
        // The result is not needed, as this player is not on show; the call is for its effect on
        // the queue.
        reconcile(cloud);
        return;
    }
    // The player may have gained more since the upload was queued.
    queueUpload(*_player);
    // `reconcile` finds the entry just queued, so the merge includes those gains, and the player
    // then holds the merged fields.
    assign(*_player, reconcile(cloud));
}

void CloudStandIn::inOneWrite(const std::function<void()>& changes) {
    if (_writesHeld) return changes();
    _writesHeld = true;
    guarded(changes);
    // Released before the write, which would otherwise return without saving.
    _writesHeld = false;
    write();
}

void CloudStandIn::write() {
    // The change is not lost: the outermost `inOneWrite` writes the state as it is at its end.
    if (_writesHeld) return;
    Record needed;
    for (const auto& [id, token] : _tokens) {
        if (isCurrent(id) || _queue.contains(id)) needed[id] = token;
    }
    _tokens = std::move(needed);
    _host.stores().data(_storeName) = {
        {"player", describe(player())}, {"tokens", _tokens}, {"queue", _queue}, {"refused", _refused}};
    _host.stores().flush(_storeName);
}

void CloudStandIn::log(const std::string& kind, const std::string& name, Record data) {
    // `data` is this method's own copy; an `appVersion` that the caller put in is overwritten.
    data["appVersion"] = _appVersion;
    _link.log(_root + "/logs/" + kind, name, data);
}

} // namespace host
