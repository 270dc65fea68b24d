#pragma once

#include "game/Game.h"

namespace game {

namespace msg {
inline constexpr Message<> checkAllInboxMessages{"checkAllInboxMessages"};
inline constexpr Message<> uncheckAllInboxMessages{"uncheckAllInboxMessages"};
inline constexpr Message<> inboxMessageToggled{"inboxMessageToggled"};
/// A message has moved on in the accept flow.
inline constexpr Message<> messageRefresh{"messageRefresh"};
} // namespace msg

/// A friend's gift of a heart or ask for one, and how far accepting it has come.
class InboxMessage final : public lkObject, public IListener {
public:
    static void declare(Type<InboxMessage>& type);

    /// `request` is an element of "facebookAppRequests".
    InboxMessage& setup(const Value& request);

    bool isGift() const { return _request.get("data").text() == "gift"; }
    std::string senderID() const { return _request.get("from").get("id").toString(); }
    std::string senderFirstName() const;

    /// The social network has yet to confirm it.
    bool accepting() const { return _progress == Progress::accepting; }
    bool accepted() const { return _progress == Progress::accepted; }
    bool idle() const { return _progress == Progress::idle; }

    /// A gift is claimed at once; an ask waits for `sendHearts`.
    void accept();
    /// Opens one gift dialog for all the asks accepted since the last one, if there are any.
    static void sendHearts();

    bool checked = false;

private:
    enum class Progress { idle, accepting, accepted };

    void check() { checked = true; }
    void uncheck() { checked = false; }
    void inboxMessageToggled();
    void facebookSendRequestSuccess(std::string_view recipient);
    void facebookSendRequestFailed();
    void facebookRequestDeleted(std::string_view id);
    void facebookRequestDeleteFailed(std::string_view id);

    bool awaitsDialog() const { return accepting() && !isGift(); }
    void settle(Progress progress);

    Value _request;
    Progress _progress = Progress::idle;
};

} // namespace game
