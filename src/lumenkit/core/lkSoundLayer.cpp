/*
 * Keeps volume and mute settings by name and broadcasts a message when they change.
 */
#include "lumenkit/core/lkSoundLayer.h"

#include <map>
#include <string>

#include "lumenkit/lk.h"

namespace lumenkit {

lkSoundLayer& lkSoundLayer::named(std::string_view id) {
    return perApp<std::map<std::string, lkSoundLayer>>()[std::string(id)];
}

void lkSoundLayer::setVolume(double volume) {
    _volume = volume;
    // While muted the effective volume stays 0, and setMuted(false) announces the new volume
    // later.
    if (!_muted) shout(msg::refreshSoundTransforms);
}

void lkSoundLayer::setMuted(bool muted) {
    _muted = muted;
    shout(msg::refreshSoundTransforms);
}

} // namespace lumenkit
