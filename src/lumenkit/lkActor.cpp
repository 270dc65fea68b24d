/*
 * Makes an actor's display containers on demand and plays sounds out of a registry kept once per
 * app. A sound must be registered with `addSound` before `playSound` finds it by name. The volume
 * and the muted flag sit beside the registry, and `unMute` relies on the volume stored there.
 */
#include "lumenkit/lkActor.h"

#include "host/runtime/Host.h"
#include "lumenkit/core/lkSound.h"

namespace lumenkit {
namespace {

struct SharedSound {
    std::map<std::string, std::shared_ptr<host::Sound>, std::less<>> registry;
    double volume = 1;
    bool muted = false;
};

SharedSound& shared() { return perApp<SharedSound>(); }
host::Mixer& mixer() { return host::Host::current().mixer(); }

std::shared_ptr<host::Sound> registered(std::string_view name) {
    const auto entry = shared().registry.find(name);
    return entry != shared().registry.end() ? entry->second : nullptr;
}

} // namespace

lkTransformNode& lkActor::transform() {
    // The link is empty again once its container is gone, so a later call makes and attaches a new
    // one.
    if (!_transform) {
        _transform = create<lkTransformNode>();
        _transform->attach();
    }
    return _transform;
}

lkGpuTransformNode& lkActor::gpuTransform() {
    if (!_gpuTransform) {
        _gpuTransform = create<lkGpuTransformNode>();
        _gpuTransform->attach();
    }
    return _gpuTransform;
}

lkSound* lkActor::playSound(std::string_view name, bool loop, std::string_view layer) {
    auto sound = registered(name);
    return sound ? create<lkSound>().play(name, std::move(sound), loop, layer) : nullptr;
}

lkSound* lkActor::playSoundAt(std::string_view name, double ms, std::string_view layer) {
    auto sound = registered(name);
    return sound ? create<lkSound>().playAt(name, std::move(sound), ms, false, layer) : nullptr;
}

void lkActor::stopSounds() { releaseCreatedObjects<lkSound>(); }

std::shared_ptr<host::Sound> lkActor::addSound(std::shared_ptr<host::Sound> sound, std::string_view name) {
    // `emplace` leaves an entry that is already there alone, so the lookup below may answer an
    // earlier sound, or null if none was ever given.
    if (sound) shared().registry.emplace(name, std::move(sound));
    return registered(name);
}

std::shared_ptr<host::Sound> lkActor::addSound(std::string_view file, std::string_view name) {
    // Asked first so that a name already taken does not cost another load of the file.
    if (auto first = registered(name)) return first;
    return addSound(mixer().load(host::Host::current().appDir() / file, std::string(name)), name);
}

void lkActor::removeSound(std::string_view name) { shared().registry.erase(std::string(name)); }

lkSoundLayer& lkActor::soundLayer(std::string_view id) { return lkSoundLayer::named(id); }

double lkActor::volume() { return shared().volume; }

void lkActor::setVolume(double volume) {
    shared().volume = volume;
    // While muted the volume is only remembered: after `mute`, `setVolume(0.5)` stays silent and
    // `unMute` then brings 0.5.
    if (!muted()) mixer().setVolume(volume);
}

bool lkActor::muted() { return shared().muted; }

void lkActor::mute() {
    // A second `mute` must stop here, or it would read the mixer's 0 and store that as the volume
    // to return to.
    if (std::exchange(shared().muted, true)) return;
    shared().volume = mixer().volume();
    mixer().setVolume(0);
}

void lkActor::unMute() {
    if (std::exchange(shared().muted, false)) mixer().setVolume(volume());
}

} // namespace lumenkit
