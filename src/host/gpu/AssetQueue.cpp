#include "host/gpu/AssetQueue.h"

#include <fmt/format.h>

#include "host/gpu/Display.h"
#include "host/runtime/Loader.h"
#include "host/runtime/Workers.h"
#include "host/runtime/Xml.h"

namespace host::gpu {
namespace {

constexpr std::size_t remoteSizeLimit = std::size_t{8} << 20;

std::filesystem::path withoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

std::shared_ptr<Page> makePage(std::string file, int maxSide, TextureOptions options, bool decode) {
    if (!decode) return std::make_shared<Page>(probePicture(file, maxSide), options);
    Bitmap pixels = decodePicture(file, maxSide);
    return std::make_shared<Page>(std::move(pixels), options, std::move(file));
}

} // namespace

/// The files of one asset.
struct AssetQueue::Source {
    std::string pictureUrl;
    std::string descriptionUrl;
    TextureOptions options;
    Response picture;
    Response description;
};

struct AssetQueue::Job {
    std::string name;
    Source source;
    int answersDue = 0;
    std::vector<Connection> pending;
};

struct AssetQueue::Outcome {
    Asset asset;
    std::string error;
};

AssetQueue::AssetQueue(Display& display, Loader& loader, Workers& workers)
    : _display(display), _loader(loader), _workers(workers) {}

AssetQueue::~AssetQueue() = default;

std::string AssetQueue::enqueue(const std::string& url, std::string name, TextureOptions options) {
    const auto file = withoutQuery(url);
    const bool describes = name.empty() && (file.extension() == ".xml" || file.extension() == ".fnt");
    if (name.empty()) name = file.stem();

    auto job = std::ranges::find(_enqueued, name, &Job::name);
    if (job == _enqueued.end()) job = _enqueued.insert(job, std::make_unique<Job>(Job{name}));
    Source& source = (*job)->source;
    (describes ? source.descriptionUrl : source.pictureUrl) = url;
    if (!describes) source.options = options;
    return name;
}

void AssetQueue::load(std::function<void(double)> progress) {
    if (!_running.empty()) throw std::logic_error("the asset queue is loading already");
    if (_enqueued.empty()) return progress(1);
    _progress = std::move(progress);
    _finished = 0;
    _running = std::exchange(_enqueued, {});
    for (const auto& job : _running) start(*job);
}

void AssetQueue::start(Job& job) {
    Source& source = job.source;
    fetch(job, source.pictureUrl, source.picture);
    if (!source.descriptionUrl.empty()) fetch(job, source.descriptionUrl, source.description);
}

void AssetQueue::fetch(Job& job, const std::string& url, Response& answer) {
    Request request{url};
    if (isWebAddress(url)) request.sizeLimit = remoteSizeLimit;
    ++job.answersDue;
    job.pending.push_back(_loader.load(std::move(request), [this, &job, &answer](Response response) {
        answer = std::move(response);
        if (--job.answersDue > 0) return;
        auto work = [source = std::move(job.source), decode = _display.backend().draws()]() mutable {
            return build(std::move(source), decode);
        };
        job.pending.push_back(
            _workers.run(std::move(work), [this, &job](Outcome outcome) { finish(job, std::move(outcome)); }));
    }));
}

/// Runs on a worker.
AssetQueue::Outcome AssetQueue::build(Source source, bool decode) {
    const auto bodyOf = [](Response& response) {
        if (!response.ok()) throw std::runtime_error(response.error);
        return std::move(response.body);
    };
    std::string reading = source.pictureUrl;
    try {
        const int maxSide = isWebAddress(reading) ? maxRemotePictureSide : maxPictureSide;
        const auto page = makePage(bodyOf(source.picture), maxSide, source.options, decode);
        Asset asset{std::make_shared<Texture>(page)};
        if (source.descriptionUrl.empty()) return {asset};

        reading = source.descriptionUrl;
        const Xml description = Xml::parse(bodyOf(source.description));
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

void AssetQueue::finish(const Job& job, Outcome outcome) {
    if (const Asset& asset = outcome.asset; asset.picture) {
        // Now, rather than in the first frame that shows it.
        _display.backend().upload(*asset.picture->page());
        if (asset.font) _display.fonts()->add(job.name, asset.font);
        _assets[job.name] = asset;
    } else {
        printError("AssetQueue", outcome.error);
    }

    if (++_finished < _running.size()) {
        return _progress(static_cast<double>(_finished) / static_cast<double>(_running.size()));
    }
    // The callback may start the next load.
    _running.clear();
    std::exchange(_progress, {})(1);
}

AssetQueue::Asset AssetQueue::find(std::string_view name) const {
    const auto found = _assets.find(name);
    return found == _assets.end() ? Asset{} : found->second;
}

TexturePtr AssetQueue::texture(std::string_view name) const { return find(name).picture; }

std::shared_ptr<const Atlas> AssetQueue::atlas(std::string_view name) const { return find(name).atlas; }

std::shared_ptr<BitmapFont> AssetQueue::font(std::string_view name) const { return find(name).font; }

std::vector<TexturePtr> AssetQueue::textures(std::string_view prefix) const {
    NamedTextures found;
    for (const auto& [name, asset] : _assets) {
        if (asset.atlas) {
            found.merge(withPrefix(asset.atlas->all(), prefix));
        } else if (!asset.font && name.starts_with(prefix)) {
            found.emplace(name, asset.picture);
        }
    }
    return inNameOrder(found);
}

void AssetQueue::remove(const std::string& name) {
    if (find(name).font) _display.fonts()->remove(name);
    _assets.erase(name);
}

} // namespace host::gpu
