/*
 * Follows each inbox row from the player's accept to the social network's answer. A gift goes to a
 * `GiftClaim`, which asks for its request to be deleted and gives the heart once that is
 * confirmed. An ask only puts its sender on a shared list; `sendHearts` empties that list into one
 * dialog, and each recipient the dialog reports has the matching request deleted. For both kinds
 * the deletion notice moves the row to accepted, while a failure puts it back to idle so that it
 * can be tried again.
 */
#include "game/models/InboxMessage.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/inbox/InboxScreen.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"

namespace game {

namespace {

/// The askers whom the next gift dialog answers.
struct SendIds : std::vector<std::string> {};

std::string idOf(const Value& request) { return request.get("id").toString(); }

// `direction` is the record's key, "from" or "to". The id under it is the request's sender either
// way: for a gift that friend gave the heart, for an ask that friend gets it.
void reportHeart(std::string_view event, const char* direction, const Value& request) {
    lkElement::reportEvent(event, {{"selected_level", blob().selectedLevel()},
                                   {"next_level", blob().nextLevel()},
                                   {direction, request.get("from").get("id").toString()}});
}

/// Trades a gift's request for its heart. It belongs to the user, so that leaving the inbox cannot lose the heart.
class GiftClaim final : public lkObject, public IListener {
public:
    static void declare(Type<GiftClaim>& type) {
        type.listen(msg::facebookRequestDeleted, &GiftClaim::facebookRequestDeleted);
        type.listen(msg::facebookRequestDeleteFailed, &GiftClaim::facebookRequestDeleteFailed);
    }

    /// An inbox that was opened again may still list a gift whose claim is under way: it gets no second one.
    static void make(const Value& request) {
        for (const GiftClaim* claim : user().creations<GiftClaim>()) {
            // Compared by id, because an inbox that was opened again holds its own copy of the
            // request.
            if (idOf(claim->_request) == idOf(request)) return;
        }
        // The claim has its request before the deletion is asked for, so the answer finds a claim
        // to match however soon it comes.
        user().create<GiftClaim>()._request = request;
        facebook()->deleteRequest(request);
    }

private:
    void facebookRequestDeleted(std::string_view id) {
        // The notice reaches every claim under way, and those of other requests must ignore it.
        if (id != idOf(_request)) return;
        reportHeart("heart_use_gift", "from", _request);
        // The heart waits for the confirmed deletion; given any earlier, a failed deletion would
        // leave the gift listed and it could be claimed again.
        user().giveHeart();
        release();
    }

    void facebookRequestDeleteFailed(std::string_view id) {
        // No heart is given, and with this claim gone `make` accepts the same request again.
        if (id == idOf(_request)) release();
    }

    Value _request;
};

} // namespace

void InboxMessage::declare(Type<InboxMessage>& type) {
    type.listen(msg::checkAllInboxMessages, &InboxMessage::check);
    type.listen(msg::uncheckAllInboxMessages, &InboxMessage::uncheck);
    type.listen(msg::inboxMessageToggled, &InboxMessage::inboxMessageToggled);
    type.listen(msg::facebookSendRequestSuccess, &InboxMessage::facebookSendRequestSuccess);
    type.listen(msg::facebookSendRequestFailed, &InboxMessage::facebookSendRequestFailed);
    type.listen(msg::facebookRequestDeleted, &InboxMessage::facebookRequestDeleted);
    type.listen(msg::facebookRequestDeleteFailed, &InboxMessage::facebookRequestDeleteFailed);
}

InboxMessage& InboxMessage::setup(const Value& request) {
    _request = request;
    return *this;
}

std::string InboxMessage::senderFirstName() const {
    const std::string& name = _request.get("from").get("name").text();
    // "Ann Lee" gives "Ann"; without a space `find` returns `npos` and the whole name is kept.
    return name.substr(0, name.find(' '));
}

void InboxMessage::accept() {
    // Set before the claim is made, so that an answer arriving during the call is not overwritten.
    _progress = Progress::accepting;
    if (isGift()) {
        GiftClaim::make(_request);
    } else {
        perApp<SendIds>().push_back(senderID());
    }
}

void InboxMessage::sendHearts() {
    // The list is emptied as it is read, so a second call does not ask for the same friends again.
    const SendIds ids = std::exchange(perApp<SendIds>(), {});
    if (ids.empty()) return;
    facebook()->sendRequest().gift(globals().FACEBOOK_HEART_ID(), fmt::format("{}", fmt::join(ids, ",")));
}

void InboxMessage::inboxMessageToggled() {
    InboxScreen* inbox = InboxScreen::current();
    // The message does not say which row was toggled, so each row that is unchecked clears the
    // "all" box.
    if (inbox && !checked) inbox->setAllSelected(false);
}

void InboxMessage::facebookSendRequestSuccess(std::string_view recipient) {
    // The row stays in accepting here; it is the deletion notice that settles it.
    if (awaitsDialog() && recipient == senderID()) facebook()->deleteRequest(_request);
}

void InboxMessage::facebookSendRequestFailed() {
    // The failure names no recipient, so every ask still in accepting goes back to idle. Gifts do
    // not depend on the dialog and are left alone.
    if (awaitsDialog()) settle(Progress::idle);
}

void InboxMessage::facebookRequestDeleted(std::string_view id) {
    // An idle row is settled too: after the inbox is opened again, a new row may hear the end of a
    // claim begun by an old one. An accepted row ignores a repeated notice, which would otherwise
    // report the heart twice.
    if (id != idOf(_request) || accepted()) return;
    // A gift is reported by its `GiftClaim`, so only asks are reported here.
    if (!isGift()) reportHeart("heart_send", "to", _request);
    settle(Progress::accepted);
}

void InboxMessage::facebookRequestDeleteFailed(std::string_view id) {
    if (id == idOf(_request) && !accepted()) settle(Progress::idle);
}

void InboxMessage::settle(Progress progress) {
    // Both fields change before the shout, so that listeners read the new state.
    _progress = progress;
    checked = false;
    shout(msg::messageRefresh);
}

} // namespace game
