/*
 * Starts loads and counts those under way, so that waiting reports go out when none is left. Each
 * load raises the count in begin, and the hook for its success or failure lowers it by one. That
 * balance must hold: a load that reached no hook would keep the reports waiting for good.
 */
#include "lumenkit/core/lkAssetLoader.h"

#include "host/runtime/Host.h"
#include "lumenkit/core/LiveSingleton.h"
#include "lumenkit/utils/CacheBuster.h"

namespace lumenkit {
namespace {

// The storage folder holds what was downloaded, so it is no place for code.
bool inAppFolder(std::string_view url) {
    const host::Loader& loader = host::Host::current().loader();
    const auto file = loader.fileOf(url);
    // The empty part adds a closing separator, so that a folder "/data/app" does not also accept
    // "/data/application/x".
    const auto folder = std::filesystem::absolute(loader.appFolder() / "").lexically_normal();
    return file && file->native().starts_with(folder.native());
}

} // namespace

void lkAssetLoader::declare(Type<lkAssetLoader>& type) {
    type.on(hook::onXMLLoad, &lkAssetLoader::onXMLLoad);
    type.on(hook::onXMLLoadError, &lkAssetLoader::onXMLLoadError);
    // Success and failure need only the count here, as the contents go to the callback given at
    // the start.
    type.on(hook::onURLLoad, &lkAssetLoader::onLoadEnd);
    type.on(hook::onURLLoadError, &lkAssetLoader::onLoadEnd);
}

void lkAssetLoader::onPreCreate() {
    if (madeBefore<lkAssetLoader>()) log("there is already an asset loader");
}

void lkAssetLoader::xml(std::string_view url, std::string_view id, XmlCallback callback) {
    // The count goes up before the load starts. Without an id, listeners get the url as it was
    // asked for, not the one with the cache buster.
    create<lkXMLLoader>().load(begin(url), id.empty() ? url : id, std::move(callback));
}

void lkAssetLoader::url(std::string_view url, std::string_view id, TextCallback callback, bool binary) {
    create<lkURLLoader>().load(begin(url), id.empty() ? url : id, std::move(callback), binary);
}

lkURLLoader* lkAssetLoader::loadModule(std::string_view url) {
    if (!inAppFolder(url)) {
        logError("module load error", "a module must be a file in the app folder");
        return nullptr;
    }
    // Keeps its own copy of the url, since the caller's text may be gone when the load ends.
    const auto loaded = [this, file = std::string(url)](const std::optional<std::string>& bytes) {
        if (!bytes) log("module load error", file, "cannot be read");
    };
    return &create<lkURLLoader>().load(begin(url), url, loaded, true);
}

std::string lkAssetLoader::begin(std::string_view url) {
    ++_pending;
    return cacheBust ? withCacheBuster(url) : std::string(url);
}

void lkAssetLoader::reportOnComplete(const Message<>& message, std::function<void()> then) {
    _reports.push_back({message, std::move(then)});
    // With nothing under way, the report goes out at once, before this returns.
    testReports();
}

void lkAssetLoader::onXMLLoad(std::string_view id, const Xml& document) {
    // Lowered before the listeners run. If one of them starts another load, the count goes from 0
    // back to 1 and the reports wait for that load too.
    --_pending;
    try {
        shout(msg::xmlLoaded, id, document);
    } catch (...) {
        testReports(); // if this was the last load, nothing else would
        throw;
    }
    testReports();
}

void lkAssetLoader::onXMLLoadError(std::string_view id, const host::Response& response) {
    // A listener that fails must not keep the count from going down.
    host::guarded([&] { shout(msg::xmlLoadFailed, id, response.error); });
    onLoadEnd();
}

void lkAssetLoader::onLoadEnd() {
    --_pending;
    testReports();
}

void lkAssetLoader::testReports() {
    // The list is emptied before the first report goes out, so one that registers another does not
    // disturb the loop.
    if (_pending > 0) return;
    // Each report may be what a sequence waits for, so one that fails must not take the others with it.
    for (const Report& report : std::exchange(_reports, {})) {
        host::guarded([&] { shout(report.message); });
        if (report.then) host::guarded(report.then);
    }
}

} // namespace lumenkit
