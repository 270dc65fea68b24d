#pragma once

#include "host/audio/Mixer.h"
#include "lumenkit/core/lkSoundLayer.h"
#include "lumenkit/lkObject.h"

namespace lumenkit {

class lkSound;

namespace hook {
/// A sound that does not loop has played to its end, and is about to be released.
inline constexpr Hook<lkSound&> onSoundEnd{"onSoundEnd"};
} // namespace hook

/// One playing sound, owned by the actor that started it. It waits while the app is in the background.
class lkSound final : public lkObject, public IListener {
public:
    static void declare(Type<lkSound>& type);

    /// Each releases the sound and answers null when no channel is free.
    lkSound* play(std::string_view name, std::shared_ptr<host::Sound> sound, bool loop, std::string_view layer = {});
    lkSound* playAt(std::string_view name, std::shared_ptr<host::Sound> sound, double ms, bool loop,
                    std::string_view layer = {});

    /// Its own volume, before the layer's and the master's.
    double volume() const { return _volume; }
    void setVolume(double volume);
    const std::string& layer() const { return _layer; }
    /// Empty while paused.
    const host::SoundChannel& channel() const { return _channel; }
    /// In whole milliseconds.
    int length() const;

    void refreshSoundTransform() { _channel.setVolume(layeredVolume()); }

    static lkSoundLayer& soundLayer(std::string_view id) { return lkSoundLayer::named(id); }

private:
    void onPause() override;
    void onResume() override;
    void onRelease() override;
    void cancelPending() override;

    lkSound* openChannel(double ms);
    void onSoundComplete();
    double layeredVolume() const;

    std::shared_ptr<host::Sound> _sound;
    host::SoundChannel _channel;
    std::string _layer;
    std::optional<double> _pausedAt;
    double _volume = 1;
    bool _loop = false;
};

} // namespace lumenkit
