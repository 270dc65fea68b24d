#pragma once

#include <functional>
#include <string>

#include "host/gpu/Atlas.h"
#include "host/gpu/BitmapFont.h"
#include "host/runtime/Signal.h"

namespace host {
class Loader;
class Workers;
} // namespace host

namespace host::gpu {

class Display;

/// Loads pictures, atlases and bitmap fonts many at a time, and keeps them by name.
/// What fails to load is reported as an error and left out; the load goes on.
class AssetQueue {
public:
    AssetQueue(Display& display, Loader& loader, Workers& workers);
    AssetQueue(const AssetQueue&) = delete;
    AssetQueue& operator=(const AssetQueue&) = delete;
    ~AssetQueue();

    /// Adds a file or web address to the next load, and returns the name that it will be kept under: without one
    /// given, that of the file less its extension. An unnamed ".xml" or ".fnt" describes the picture of its name as an
    /// atlas or a font.
    std::string enqueue(const std::string& url, std::string name = {}, TextureOptions options = {});
    /// Starts decoding a picture of the app that a later load will ask for.
    void prefetch(const std::string& url);
    /// Loads all that is enqueued. The last progress reported, and no other, is exactly 1; with nothing enqueued it
    /// comes at once. Throws while another load is running.
    void load(std::function<void(double)> progress);

    // These give null for what is not loaded.
    /// A whole picture, also that of an atlas or a font.
    TexturePtr texture(std::string_view name) const;
    std::shared_ptr<const Atlas> atlas(std::string_view name) const;
    /// A loaded font is also registered with the display, under the same name.
    std::shared_ptr<BitmapFont> font(std::string_view name) const;
    /// The plain pictures and the parts of atlases whose names begin with the prefix, in the order of their names.
    std::vector<TexturePtr> textures(std::string_view prefix) const;

    void remove(const std::string& name);

private:
    struct Asset {
        TexturePtr picture;
        std::shared_ptr<const Atlas> atlas;
        std::shared_ptr<BitmapFont> font;
    };
    struct File;
    struct Source;
    struct Job;
    struct Outcome;
    struct Prefetched;

    static Outcome build(const Source& source, bool withPixels);
    void start(Job& job);
    void fetch(Job& job, File& file);
    void decode(Job& job);
    void finish(const Job& job, const Outcome& outcome);
    /// Empty when there is none. Every picture looked up by name comes here, so it copies nothing.
    const Asset& find(std::string_view name) const;

    Display& _display;
    Loader& _loader;
    Workers& _workers;
    std::vector<std::unique_ptr<Job>> _enqueued;
    std::vector<std::unique_ptr<Job>> _running;
    std::map<std::string, std::shared_ptr<Prefetched>> _prefetched;
    std::size_t _finished = 0;
    std::function<void(double)> _progress;
    std::map<std::string, Asset, std::less<>> _assets;
};

} // namespace host::gpu
