#pragma once

#include "host/runtime/Xml.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureReference.h"

namespace host::gpu {
class AssetQueue;
}

namespace lumenkit {

namespace msg {
/// The name of the load report, which finishes also when some of its pictures failed.
inline constexpr Message<std::string_view> textureLoadComplete{"textureLoadComplete"};
} // namespace msg

/// Every picture, atlas and bitmap font of the GPU tree, by id. Queued entries gather in an open load report;
/// `loadQueue` names and closes it, and reports load one after another in that order.
class lkGpuTextureLibrary {
public:
    /// Makes the entries and starts the report "auto" with the group of that name; in test mode, with every entry.
    static void loadLibrary(const host::Xml& pipeline, const host::Xml& library, std::string_view platformID,
                            bool test = false);
    static const host::Xml& pipelineXML();
    static const host::Xml& libraryXML();
    /// Goes in front of the paths of the entries made from now on.
    static void setAbsolutePath(std::string_view path);

    /// Null when there is none.
    static lkGpuTextureReference* getTextureReference(std::string_view id);
    /// The loaded atlas that has a sub-texture of that name; empty when none has.
    static std::string getTextureAtlasID(std::string_view name);
    /// Answers the entry of that id if there is one already.
    static lkGpuTextureReference& addTextureReference(std::string_view id);
    static lkGpuTextureReference& addRemoteTextureReference(std::string_view id, std::string_view url,
                                                            bool cacheBust = true);
    static void addTextureToGroup(std::string_view id, std::string_view group);
    /// The ids of a group, in the order they were added.
    static std::vector<std::string> textureGroup(std::string_view group);

    static void queueTexture(std::string_view id);
    static void queueTextureGroup(std::string_view group);
    /// Starts decoding the pictures of a group that will be queued soon.
    static void prefetchTextureGroup(std::string_view group);
    static void loadQueue(std::string_view name);
    /// The name of the running report; empty when idle.
    static std::string currentQueue();
    /// From 0 to 1, and 0 again once the report has finished.
    static double currentQueueLoadProgress();

    static void unloadTexture(std::string_view id);
    static void unloadTextureGroup(std::string_view group);

    static host::gpu::AssetQueue& assetManager();
};

} // namespace lumenkit
