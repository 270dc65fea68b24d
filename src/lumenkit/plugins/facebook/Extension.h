#pragma once

#include "host/services/SocialNetwork.h"
#include "lumenkit/lkObject.h"

/// What the plug-in's classes share.
namespace lumenkit::extension {

using GraphAnswer = host::SocialNetwork::GraphAnswer;

host::SocialNetwork& social();
/// Whether the platform has the extension; if not, `asker` logs that.
bool available(const lkElement& asker);
/// Whether a graph request stands a chance.
bool canFetch();
/// Shows the text in debug mode only.
void debugToast(lkObject& owner, std::string_view text);
/// An id from outside, made safe as one step of a path.
std::string pathStep(std::string_view id);
/// Holds on to a call among others under way, and forgets those that have ended.
void keep(std::vector<host::Connection>& calls, host::Connection call);

} // namespace lumenkit::extension
