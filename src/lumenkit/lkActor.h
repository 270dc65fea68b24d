#pragma once

#include "lumenkit/lkObject.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"
#include "lumenkit/render/nodes/lkTransformNode.h"

namespace host {
class Sound;
}

namespace lumenkit {

class lkSound;
class lkSoundLayer;

/// Something shown or heard. It has a container in each display tree, made on first use and hung under its creator's,
/// so that both trees follow the ownership tree.
class lkActor : public lkObject {
public:
    /// The classic container, for hit areas.
    lkTransformNode& transform();
    /// The GPU container, for everything that is seen.
    lkGpuTransformNode& gpuTransform();
    bool hasGpuTransform() const { return static_cast<bool>(_gpuTransform); }

    /// Null when the name is not registered or no channel is free. The sound dies with this actor.
    lkSound* playSound(std::string_view name, bool loop = false, std::string_view layer = {});
    lkSound* playSoundAt(std::string_view name, double ms, std::string_view layer = {});
    void stopSounds();

    // The registry, the layers and the master volume are shared by all actors.
    /// Answers what is registered under the name: the first registration wins.
    static std::shared_ptr<host::Sound> addSound(std::shared_ptr<host::Sound> sound, std::string_view name);
    /// The same for a file in the app folder, such as "sounds/theme.ogg".
    static std::shared_ptr<host::Sound> addSound(std::string_view file, std::string_view name);
    static void removeSound(std::string_view name);
    static lkSoundLayer& soundLayer(std::string_view id);
    static double volume();
    static void setVolume(double volume);
    static bool muted();
    static void mute();
    static void unMute();

private:
    Link<lkTransformNode> _transform;
    Link<lkGpuTransformNode> _gpuTransform;
};

} // namespace lumenkit
