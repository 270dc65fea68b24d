#include "lumenkit/plugins/facebook/FacebookRequests.h"

#include <fmt/format.h>

#include "lumenkit/plugins/facebook/Extension.h"

namespace lumenkit {

using extension::GraphAnswer;
using extension::social;

void FacebookGetRequests::refresh() {
    if (!extension::available(*this)) return;
    extension::keep(_calls, social().graphRequest("me/apprequests", "GET", [](const GraphAnswer& answer) {
        shout(msg::facebookAppRequests, answer.ok ? answer.json.get("data").list() : List());
    }));
}

void FacebookSendRequest::gift(std::string_view objectID, std::string_view recipients) {
    openDialog("gift", "send", objectID, recipients, &FacebookSendRequest::onGiftFinished);
}

void FacebookSendRequest::ask(std::string_view objectID, std::string_view recipients) {
    openDialog("ask", "askfor", objectID, recipients, &FacebookSendRequest::onAskFinished);
}

void FacebookSendRequest::openDialog(const char* kind, const char* actionType, std::string_view objectID,
                                     std::string_view recipients, Finished finished) {
    using Result = host::SocialNetwork::DialogResult;
    if (!extension::available(*this)) return;
    const host::SocialNetwork::RequestDialog dialog{.message = kind,
                                                    .data = kind,
                                                    .recipients = std::string(recipients),
                                                    .frictionless = true,
                                                    .actionType = actionType,
                                                    .objectId = std::string(objectID)};
    extension::keep(_dialogs, social().showRequestDialog(dialog, [this, kind, finished](const Result& result) {
        log("app request", kind, List(result.to.begin(), result.to.end()));
        if (result.outcome == Result::Outcome::finished) return (this->*finished)(result.to);
        shout(msg::facebookSendRequestFailed);
    }));
}

void FacebookSendRequest::onGiftFinished(const Recipients& to) const {
    for (const std::string& id : to) shout(msg::facebookSendRequestSuccess, id);
    lk::log("These ids were sent a heart:", fmt::format("{}", fmt::join(to, ",")));
}

void FacebookSendRequest::onAskFinished(const Recipients& to) const {
    shout(msg::facebookSendRequestAskSuccess, Record{{"to", List(to.begin(), to.end())}});
}

void FacebookDeleteRequest::setup(const Value& request) {
    if (!extension::available(*this)) return release();
    _id = request.get("id").toString();
    log("deleting request", _id);
    _call = social().graphRequest("/" + extension::pathStep(_id), "DELETE",
                                  std::bind_front(&FacebookDeleteRequest::onAnswer, this));
}

void FacebookDeleteRequest::onAnswer(const GraphAnswer& answer) {
    shout(answer.ok ? msg::facebookRequestDeleted : msg::facebookRequestDeleteFailed, _id);
    release();
}

} // namespace lumenkit
