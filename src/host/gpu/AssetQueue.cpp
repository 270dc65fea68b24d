/*
 * Gathers assets by name, then fetches, decodes and registers them as one load. load() moves the
 * enqueued jobs to the running list; each job waits for its remote files, if it has any, and then
 * goes to a worker, where build() makes the page, texture and any atlas or font. finish() takes
 * the outcome, stores the asset and reports progress. Callbacks refer to jobs by address, so the
 * jobs live on the heap and stay in the running list until the last one has finished.
 */
#include "host/gpu/AssetQueue.h"

#include <fstream>
#include <future>

#include <fmt/format.h>

#include "host/gpu/Display.h"
#include "host/runtime/Loader.h"
#include "host/runtime/Workers.h"
#include "host/runtime/Xml.h"

namespace host::gpu {
namespace {

constexpr std::size_t remoteSizeLimit = std::size_t{8} << 20;

// Makes the extension and stem readable: "a/hero.png?v=2" becomes "a/hero.png".
std::filesystem::path withoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// Tries to learn a picture's size from its first 4096 bytes. When they are not enough, the empty
// result sends page() on to read the whole file.
std::optional<PictureSize> probeStartOf(const std::filesystem::path& file) {
    std::string start(4096, '\0');
    start.resize(std::ifstream(file, std::ios::binary).read(start.data(), std::ssize(start)).gcount());
    try {
        return probePicture(start);
    } catch (const PictureError&) {
        return std::nullopt;
    }
}

} // namespace

struct AssetQueue::Prefetched {
    std::future<Bitmap> pixels;
};

/// A file of the app is read by the worker that decodes it; any other comes as the loader's answer.
struct AssetQueue::File {
    // Throws when the file could not be read or fetched; build() turns that into the error of the
    // outcome.
    std::string bytes() const {
        Response response = local ? readFile(local) : answer;
        if (!response.ok()) throw std::runtime_error(response.error);
        return std::move(response.body);
    }

    int maxSide() const { return local ? maxPictureSide : maxRemotePictureSide; }
    Bitmap pixels() const { return decodePicture(bytes(), maxSide()); }

    std::shared_ptr<Page> page(TextureOptions options, bool withPixels) const {
        // A prefetched picture is waited for here, and a failure to decode it is thrown here too.
        // The future gives its pixels only once, so the callback decodes afresh, from a copy of
        // the file because the page outlives this one.
        if (withPixels) {
            return std::make_shared<Page>(prefetched ? prefetched->pixels.get() : pixels(), options,
                                          [file = *this] { return file.pixels(); });
        }
        // Without drawing only the size is needed, so nothing is decoded.
        const auto size = local ? probeStartOf(*local) : std::nullopt;
        return std::make_shared<Page>(size ? *size : probePicture(bytes(), maxSide()), options);
    }

    std::string url;
    std::optional<std::filesystem::path> local;
    Response answer;
    std::shared_ptr<Prefetched> prefetched;
};

/// What one asset is made from.
struct AssetQueue::Source {
    File picture;
    std::optional<File> description;
    TextureOptions options;
};

struct AssetQueue::Job {
    std::string name;
    Source source;
    // Remote files still to come; decoding starts when it falls to 0.
    int answersDue = 0;
    std::vector<Connection> pending;
};

// Without a picture in the asset, the job has failed and `error` says why.
struct AssetQueue::Outcome {
    Asset asset;
    std::string error;
};

AssetQueue::AssetQueue(Display& display, Loader& loader, Workers& workers)
    : _display(display), _loader(loader), _workers(workers) {}

// Defined here because the destructor needs the complete Job, which the header only declares.
AssetQueue::~AssetQueue() = default;

std::string AssetQueue::enqueue(const std::string& url, std::string name, TextureOptions options) {
    const auto file = withoutQuery(url);
    const bool describes = name.empty() && (file.extension() == ".xml" || file.extension() == ".fnt");
    if (name.empty()) name = file.stem();

    auto job = std::ranges::find(_enqueued, name, &Job::name);
    // Files of one name share a job: "hero.png" and an unnamed "hero.xml" both go to "hero", in
    // either order.
    if (job == _enqueued.end()) job = _enqueued.insert(job, std::make_unique<Job>(Job{name}));
    Source& source = (*job)->source;
    (describes ? source.description.emplace() : source.picture) = {url, _loader.fileOf(url)};
    // A description leaves the options alone, so it cannot reset those given with its picture.
    if (!describes) source.options = options;
    // Has to follow the assignment above, which clears `prefetched`. Taking the entry out means
    // that it serves one load only.
    if (auto ahead = _prefetched.extract(url)) source.picture.prefetched = std::move(ahead.mapped());
    return name;
}

void AssetQueue::prefetch(const std::string& url) {
    const File file{url, _loader.fileOf(url)};
    if (!file.local || !_display.backend().draws() || _prefetched.contains(url)) return;
    // A packaged task cannot be copied, so the lambda shares it. It also keeps an exception in the
    // future, for the load to meet.
    const auto task = std::make_shared<std::packaged_task<Bitmap()>>([file] { return file.pixels(); });
    _prefetched[url] = std::make_shared<Prefetched>(task->get_future());
    // Workers take jobs in order, so the job that waits for these pixels cannot hold this one up.
    const auto decode = [task] {
        (*task)();
        return true;
    };
    _workers.run(decode, [](bool) {}).disconnect();
}

void AssetQueue::load(std::function<void(double)> progress) {
    if (!_running.empty()) throw std::logic_error("the asset queue is loading already");
    if (_enqueued.empty()) return progress(1);
    _progress = std::move(progress);
    _finished = 0;
    // Leaves the list empty, so what is enqueued during this load waits for the next.
    _running = std::exchange(_enqueued, {});
    for (const auto& job : _running) start(*job);
}

void AssetQueue::start(Job& job) {
    fetch(job, job.source.picture);
    if (job.source.description) fetch(job, *job.source.description);
    // With only local files no answer will come to trigger the decoding, so it starts here.
    if (job.answersDue == 0) decode(job);
}

void AssetQueue::fetch(Job& job, File& file) {
    if (file.local) return;
    ++job.answersDue;
    job.pending.push_back(
        _loader.load({.url = file.url, .sizeLimit = remoteSizeLimit}, [this, &job, &file](Response answer) {
            file.answer = std::move(answer);
            if (--job.answersDue == 0) decode(job);
        }));
}

void AssetQueue::decode(Job& job) {
    // The worker gets the source for itself and a copy of the flag, so it touches no state of the
    // queue. The job keeps its name for finish().
    auto work = [source = std::move(job.source), draws = _display.backend().draws()] { return build(source, draws); };
    job.pending.push_back(
        _workers.run(std::move(work), [this, &job](const Outcome& outcome) { finish(job, outcome); }));
}

/// Runs on a worker.
AssetQueue::Outcome AssetQueue::build(const Source& source, bool withPixels) {
    std::string reading = source.picture.url;
    try {
        const auto page = source.picture.page(source.options, withPixels);
        page->prepareLevels();
        Asset asset{std::make_shared<Texture>(page)};
        if (!source.description) return {asset};

        // Tracks the file in hand, so that an error names the right one. A bad description fails
        // the whole asset, picture included.
        reading = source.description->url;
        const Xml description = Xml::parse(source.description->bytes());
        if (withoutQuery(reading).extension() == ".fnt") {
            asset.font = std::make_shared<BitmapFont>(page, description);
        } else {
            asset.atlas = std::make_shared<Atlas>(page, description);
        }
        return {asset};
    } catch (const std::exception& error) {
        // A query can carry an access token, which has no place in a log.
        return {.error = fmt::format("cannot load {}: {}", withoutQuery(reading).string(), error.what())};
    }
}

void AssetQueue::finish(const Job& job, const Outcome& outcome) {
    if (const Asset& asset = outcome.asset; asset.picture) {
        // Soon, rather than in the first frame that shows it.
        _display.uploadSoon(asset.picture->page());
        if (asset.font) _display.fonts()->add(job.name, asset.font);
        _assets[job.name] = asset;
    } else {
        printError("AssetQueue", outcome.error);
    }

    // Failed jobs count as well, so the load always completes: four jobs report 0.25, 0.5, 0.75
    // and then 1. After the clear below, `job` no longer exists.
    if (++_finished < _running.size()) {
        return _progress(static_cast<double>(_finished) / static_cast<double>(_running.size()));
    }
    // The callback may start the next load.
    _running.clear();
    // The callback is taken out before it is called, so that a load() made from within it can
    // store its own.
    std::exchange(_progress, {})(1);
}

// The reference holds until the asset is removed; a missing name gives a shared empty asset.
const AssetQueue::Asset& AssetQueue::find(std::string_view name) const {
    static const Asset none;
    const auto found = _assets.find(name);
    return found == _assets.end() ? none : found->second;
}

TexturePtr AssetQueue::texture(std::string_view name) const { return find(name).picture; }

std::shared_ptr<const Atlas> AssetQueue::atlas(std::string_view name) const { return find(name).atlas; }

std::shared_ptr<BitmapFont> AssetQueue::font(std::string_view name) const { return find(name).font; }

std::vector<TexturePtr> AssetQueue::textures(std::string_view prefix) const {
    NamedTextures found;
    for (const auto& [name, asset] : _assets) {
        if (asset.atlas) {
            // An atlas adds its matching parts instead of its whole picture, whatever its own name
            // is. When names collide, the first one found stays.
            found.merge(withPrefix(asset.atlas->all(), prefix));
        } else if (!asset.font && name.starts_with(prefix)) {
            found.emplace(name, asset.picture);
        }
    }
    return inNameOrder(found);
}

void AssetQueue::remove(const std::string& name) {
    // Must come before the erase, as it looks the asset up to see whether the display has a font
    // to drop.
    if (find(name).font) _display.fonts()->remove(name);
    _assets.erase(name);
}

} // namespace host::gpu
