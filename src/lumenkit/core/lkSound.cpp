/*
 * Plays one sound on a mixer channel and follows the app into the background and back. play and
 * playAt store what to play, and openChannel starts it; resuming goes through openChannel again
 * from the position noted at the pause. When the channel completes, the creator is told, or a loop
 * is started anew, and this object releases itself.
 */
#include "lumenkit/core/lkSound.h"

#include <limits>

#include "host/runtime/Host.h"
#include "lumenkit/lkActor.h"

namespace lumenkit {

void lkSound::declare(Type<lkSound>& type) {
    type.listen(msg::refreshSoundTransforms, &lkSound::refreshSoundTransform);
    type.listen(msg::deactivateApp, &lkSound::pause);
    type.listen(msg::activateApp, &lkSound::resume);
}

lkSound* lkSound::play(std::string_view name, std::shared_ptr<host::Sound> sound, bool loop, std::string_view layer) {
    return playAt(name, std::move(sound), 0, loop, layer);
}

lkSound* lkSound::playAt(std::string_view name, std::shared_ptr<host::Sound> sound, double ms, bool loop,
                         std::string_view layer) {
    setName(name);
    _sound = std::move(sound);
    _loop = loop;
    _layer = layer;
    return openChannel(ms);
}

lkSound* lkSound::openChannel(double ms) {
    if (released()) return nullptr;
    // A loop is a very large but finite number of repeats, which is why onSoundComplete also deals
    // with loops.
    _channel = host::Host::current().mixer().play(_sound, {.startMs = ms,
                                                           .repeats = _loop ? std::numeric_limits<int>::max() : 0,
                                                           .volume = layeredVolume(),
                                                           .onComplete = [this] { onSoundComplete(); }});
    if (_channel) return this;
    // A resume can end here too, and the sound is then released without onSoundEnd.
    release();
    return nullptr;
}

void lkSound::setVolume(double volume) {
    _volume = volume;
    refreshSoundTransform();
}

double lkSound::layeredVolume() const {
    // A volume of 0.5 on a layer at 0.4 plays at 0.2; without a layer it plays at 0.5.
    return _layer.empty() ? _volume : _volume * soundLayer(_layer).effectiveVolume();
}

int lkSound::length() const { return _sound ? host::truncated(_sound->lengthMs()) : 0; }

void lkSound::onPause() {
    // Already paused or never started: a second pause must not overwrite the noted position.
    if (!_channel) return;
    _pausedAt = _channel.positionMs();
    _channel.stop();
}

void lkSound::onResume() {
    // Taking the position out means that a second resume opens no second channel.
    if (const auto position = std::exchange(_pausedAt, std::nullopt)) openChannel(*position);
}

void lkSound::onSoundComplete() {
    if (released()) {
        log("sound completed twice");
        return;
    }
    auto* actor = creatorAs<lkActor>();
    if (!_loop) {
        // Told before the release below, so that the creator still receives a live sound.
        host::guarded([&] { tellCreator(hook::onSoundEnd, *this); });
    } else if (actor && _sound->lengthMs() > 0) { // a broken file would start anew every frame
        // The actor starts the sound again by name, and this object still goes.
        actor->playSound(name(), true, _layer);
    }
    release();
}

void lkSound::cancelPending() {
    // The channel's completion callback holds a bare this, so it is stopped along with the other
    // pending work.
    _channel.stop();
    lkObject::cancelPending();
}

void lkSound::onRelease() {
    _sound.reset();
    _loop = false;
}

} // namespace lumenkit
