#pragma once

#include "host/gpu/Atlas.h"
#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

/// One entry of the texture library: where its file is, how to load it, and what was loaded.
class lkGpuTextureReference final : public lkCreation {
public:
    lkGpuTextureReference& setup(std::string_view id);

    const std::string& id() const { return _id; }
    /// The name under which the asset loader keeps it.
    const std::string& key() const { return _key; }
    bool loading() const { return _state == State::loading; }
    bool loaded() const { return _state == State::loaded; }

    /// Hands the entry's files to the asset loader, unless it is loading or loaded.
    void queue();
    /// The loader has run: the entry is loaded if its content came.
    void confirmLoaded();
    void unload();

    /// The whole picture, or null.
    host::gpu::TexturePtr texture() const;
    /// Logs an error and answers null when there is none. Kept once loaded, as a search by name may ask every atlas.
    std::shared_ptr<const host::gpu::Atlas> textureAtlas() const;

    /// The file's path without extension, or the address of a remote picture.
    std::string path;
    std::string extension;
    double scale = 1;
    bool smooth = false;
    bool isAtlas = false;
    bool isFont = false;
    bool repeat = false;
    /// An entry without extension is loaded from its path as an address.
    bool remote = true;
    bool cacheBust = true;

private:
    enum class State { unloaded, loading, loaded };

    bool registerFont() const;

    std::string _id;
    std::string _key;
    State _state = State::unloaded;
    std::shared_ptr<const host::gpu::Atlas> _atlas;
};

} // namespace lumenkit
