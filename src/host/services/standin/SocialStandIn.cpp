/*
 * Signs the player in, asks the service for graph data and sends requests to friends, with dialogs
 * where the player has to choose. The token ties this together: signing in stores it, call() sends
 * it along, and a 401 clears it. Session changes go out through sessionEvents, while profile and
 * friends arrive through graphEvents. init() has to come before authenticate(), since it names the
 * store that holds the token.
 */
#include "host/services/standin/SocialStandIn.h"

#include <sstream>

#include <fmt/format.h>

#include "host/runtime/Host.h"
#include "host/runtime/Loader.h"
#include "host/runtime/Stores.h"
#include "host/services/standin/SocialDialogs.h"

namespace host {
namespace {

using Outcome = SocialNetwork::DialogResult::Outcome;

// Empty parts are dropped, so "12,,7" gives two ids and an empty string gives none. Spaces are
// kept.
std::vector<std::string> splitIds(const std::string& joined) {
    std::vector<std::string> ids;
    std::istringstream stream(joined);
    for (std::string id; std::getline(stream, id, ',');) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

// Tells whether a good reply has the shape its path calls for. The path comes without its leading
// slash.
bool isComplete(const std::string& path, const Value& json) {
    if (path == "me") return !json.get("id").text().empty();
    if (path.starts_with("me/")) return json.get("data").isList();
    return json.get("success").flag();
}

} // namespace

SocialStandIn::SocialStandIn(Host& host, Errands& errands)
    : _host(host), _errands(errands), _link(host, errands, "socialUrl") {}

// Defaulted here, where both dialog types are complete, as the unique_ptrs need them to be.
SocialStandIn::~SocialStandIn() = default;

void SocialStandIn::init(const std::string& appId) { _storeName = "host.social." + appId; }

void SocialStandIn::dispose() {
    _signInDialog.reset();
    _picker.reset();
    for (Connection* request : {&_signIn, &_profile, &_friends, &_pickerFriends}) request->disconnect();
}

// Everybody on the stand-in server is everybody's friend, so there is nothing to permit.
void SocialStandIn::authenticate(const std::string& /*permissions*/) {
    // One sign-in at a time, whether it is an open dialog or a deferred result.
    if (_signInDialog || _signIn.connected()) return;
    if (!_link.online()) {
        // Deferred, so that listeners hear of the failure after authenticate() has returned.
        _signIn = _errands.defer([this] { endSignIn(SessionEvent::failed); });
    } else if (std::string token = _host.stores().data(_storeName).get("token").text(); !token.empty()) {
        // The server is not asked: being out of reach must not sign the player out.
        _signIn = _errands.defer([this, token] {
            _token = token;
            endSignIn(SessionEvent::signedIn);
        });
    } else {
        _signInDialog =
            std::make_unique<SignInDialog>(_host.stage(), std::bind_front(&SocialStandIn::submitSignIn, this),
                                           [this] { endSignIn(SessionEvent::cancelled); });
    }
}

void SocialStandIn::submitSignIn(const std::string& name, const std::string& password, bool newAccount) {
    // Further presses of the buttons are ignored while a request is on its way.
    if (_signIn.connected()) return;
    const Record body{{"name", name}, {"password", password}};
    _signInDialog->showBusy();
    _signIn = _link.call({"POST", newAccount ? "/signup" : "/signin", body}, [this](const Reply& reply) {
        const std::string& token = reply.json.get("token").text();
        if (reply.ok && !token.empty()) {
            storeToken(token);
            endSignIn(SessionEvent::signedIn);
        } else if (reply.status / 100 == 4 && reply.json.get("error").isText()) {
            _signInDialog->showError(reply.error);
        } else {
            endSignIn(SessionEvent::failed);
        }
    });
}

void SocialStandIn::endSignIn(SessionEvent event) {
    _signInDialog.reset();
    // Cancelling may leave a request on its way. Its reply would reach for the dialog that has
    // just gone, so it is withdrawn.
    _signIn.disconnect();
    // Comes last, so that a listener may call authenticate() again and find no sign-in in
    // progress.
    sessionEvents.emit(event);
}

// An empty token signs the player out, and the next authenticate() then opens the dialog instead
// of using the store.
void SocialStandIn::storeToken(const std::string& token) {
    _token = token;
    _host.stores().data(_storeName)["token"] = token;
    _host.stores().flush(_storeName);
}

Connection SocialStandIn::call(ServiceLink::Call call, std::function<void(const Reply&)> done) {
    if (!authenticated()) return _errands.defer([done = std::move(done)] { done({.error = "Not signed in."}); });
    call.token = _token;
    return _link.call(call, [this, token = _token, done = std::move(done)](const Reply& reply) {
        // The token is compared with the one that was sent, so a late 401 for an old token does
        // not end a newer session. If two requests fail together, the first empties `_token` and
        // the second no longer matches, so signedOut is posted once.
        if (reply.status == statusUnauthorized && token == _token) {
            storeToken("");
            // Posted, so that the caller gets its reply before the event goes out.
            _errands.post([this] { sessionEvents.emit(SessionEvent::signedOut); });
        }
        done(reply);
    });
}

void SocialStandIn::requestProfile() { requestForAll("me", _profile); }

void SocialStandIn::requestFriends() { requestForAll("me/friends", _friends); }

// The connection is kept in the caller's member, where dispose() can reach it.
void SocialStandIn::requestForAll(const std::string& path, Connection& request) {
    request = graphRequest(path, "GET", [this](const GraphAnswer& answer) { graphEvents.emit(answer); });
}

Connection SocialStandIn::graphRequest(const std::string& path, const std::string& method,
                                       std::function<void(const GraphAnswer&)> done) {
    // "/me/friends" and "me/friends" lead to the same request, but the answer carries the path as
    // the caller wrote it.
    const std::string relative = path.substr(path.starts_with('/') ? 1 : 0);
    return call({method, "/" + relative}, [path, relative, done = std::move(done)](const Reply& reply) {
        done({path, reply.ok && isComplete(relative, reply.json), reply.json});
    });
}

Connection SocialStandIn::showRequestDialog(const RequestDialog& dialog, DialogDone done) {
    // A request on its way is not called back, so the connection only silences the result.
    auto wanted = std::make_shared<bool>(true);
    const DialogDone report = [wanted, done = std::move(done)](const DialogResult& result) {
        if (std::exchange(*wanted, false)) done(result);
    };
    // Frictionless requests with known recipients skip the picker. Otherwise the recipients are
    // ticked in it beforehand.
    if (const auto recipients = splitIds(dialog.recipients); dialog.frictionless && !recipients.empty()) {
        sendRequest(dialog, recipients, report);
    } else {
        pickRecipients(dialog, report);
    }
    return Connection(wanted);
}

void SocialStandIn::pickRecipients(const RequestDialog& dialog, const DialogDone& done) {
    // One picker at a time: a second request fails at the next update and leaves the open one
    // alone.
    if (_picker) return _errands.post([done] { done({Outcome::failed}); });

    // Both go together, because the handler of the friends' answer uses `_picker` without checking
    // it.
    const auto close = [this] {
        _picker.reset();
        _pickerFriends.disconnect();
    };
    _picker = std::make_unique<FriendPicker>(
        _host.stage(), dialog.actionType == "askfor" ? "Ask your friends" : "Send to your friends",
        [=, this](const std::vector<std::string>& picked) {
            close();
            if (picked.empty()) return done({Outcome::cancelled});
            sendRequest(dialog, picked, done);
        });
    // The picker is already open and shows that it is looking. If the player is not signed in,
    // this fails and closes it again.
    _pickerFriends = graphRequest("me/friends", "GET", [=, this](const GraphAnswer& answer) {
        if (answer.ok) return _picker->list(answer.json.get("data").list(), splitIds(dialog.recipients));
        close();
        done({Outcome::failed});
    });
}

void SocialStandIn::sendRequest(const RequestDialog& dialog, const std::vector<std::string>& recipients,
                                const DialogDone& done) {
    const Record body{{"data", dialog.data}, {"to", List(recipients.begin(), recipients.end())}};
    // Kept by Errands, since the connection given to the caller does not hold the request.
    _errands.keep(call({"POST", "/me/apprequests", body}, [done](const Reply& reply) {
        DialogResult result;
        // Reports the ids that the server names, not those that were asked for. A good reply that
        // names none does not count as finished.
        for (const Value& id : reply.json.get("to").list()) result.to.push_back(id.text());
        if (reply.ok && !result.to.empty()) result.outcome = Outcome::finished;
        done(result);
    }));
}

void SocialStandIn::logAppEvent(const std::string& name, const Record& parameters) {
    _link.log("/events", name, parameters);
}

// Without a service the page comes from a setting, and if that is empty too, nothing opens.
void SocialStandIn::showPage(const std::string& pageId) {
    const std::string url =
        _link.online() ? _link.url() + "/pages/" + escapeUrl(pageId) : _host.settings().get("fanPageUrl").text();
    if (!url.empty()) _host.openUrl(url);
}

Connection SocialStandIn::composeMail(const std::string& subject, const std::string& recipient, const std::string& body,
                                      std::function<void(MailOutcome)> done) {
    // Mail programs want the "@" as it is.
    const std::size_t at = recipient.find('@');
    std::string address = escapeUrl(recipient.substr(0, at));
    // Without an "@" the line above has already escaped the whole recipient.
    if (at != std::string::npos) address += "@" + escapeUrl(recipient.substr(at + 1));

    // All we know is that the draft reached the mail program.
    const bool opened =
        _host.openUrl(fmt::format("mailto:{}?subject={}&body={}", address, escapeUrl(subject), escapeUrl(body)));
    // The mail program has been asked by now, so disconnecting silences the result but does not
    // take back the draft.
    return _errands.defer(
        [opened, done = std::move(done)] { done(opened ? MailOutcome::saved : MailOutcome::failed); });
}

} // namespace host
