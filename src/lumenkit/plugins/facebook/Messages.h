#pragma once

#include "lumenkit/core/Messages.h"

namespace lumenkit::msg {

/// "complete" or "failed".
inline constexpr Message<std::string_view> facebookConnectStatus{"facebookConnectStatus"};
inline constexpr Message<> facebookProfileRefreshed{"facebookProfileRefreshed"};
inline constexpr Message<> facebookFriendsRefreshed{"facebookFriendsRefreshed"};

/// The requests that wait for the player, each {id, data: "gift" or "ask", from: {id, name}}; empty after a failure.
inline constexpr Message<const List&> facebookAppRequests{"facebookAppRequests"};
// Each with the request's id.
inline constexpr Message<std::string_view> facebookRequestDeleted{"facebookRequestDeleted"};
inline constexpr Message<std::string_view> facebookRequestDeleteFailed{"facebookRequestDeleteFailed"};

/// The id of one friend who was sent a gift.
inline constexpr Message<std::string_view> facebookSendRequestSuccess{"facebookSendRequestSuccess"};
/// The dialog's result: {to: the ids of the friends who were asked}.
inline constexpr Message<const Record&> facebookSendRequestAskSuccess{"facebookSendRequestAskSuccess"};
inline constexpr Message<> facebookSendRequestFailed{"facebookSendRequestFailed"};

/// Subject, recipient, body.
inline constexpr Message<std::string_view, std::string_view, std::string_view> sendEmail{"sendEmail"};

} // namespace lumenkit::msg
