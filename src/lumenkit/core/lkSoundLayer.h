#pragma once

#include <string_view>

#include "lumenkit/core/Message.h"

namespace lumenkit {

namespace msg {
/// A layer's volume or mute switch changed.
inline constexpr Message<> refreshSoundTransforms{"refreshSoundTransforms"};
} // namespace msg

/// A volume and a mute switch that every sound on the layer follows. Muted sounds play on, silently.
class lkSoundLayer final {
public:
    /// Made on first request, and kept for the app's life.
    static lkSoundLayer& named(std::string_view id);

    double volume() const { return _volume; }
    void setVolume(double volume);
    bool muted() const { return _muted; }
    void setMuted(bool muted);
    void mute() { setMuted(true); }
    void unMute() { setMuted(false); }

    /// The volume, or 0 while muted.
    double effectiveVolume() const { return _muted ? 0 : _volume; }

private:
    double _volume = 1;
    bool _muted = false;
};

} // namespace lumenkit
