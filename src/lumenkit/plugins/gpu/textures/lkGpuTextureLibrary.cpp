/*
 * Holds the entries and groups of the texture library and feeds the asset loader one report at a
 * time. `queueTexture` gathers entries in the open report, and `loadQueue` closes it under a name
 * and starts it if no other is running. When the loader reaches 1, `onProgress` confirms the
 * entries, announces the report and starts the next one. All of this shares one `Library` per app,
 * and an entry has to be added before its id can be queued.
 */
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

#include <deque>
#include <ranges>

#include "host/gpu/AssetQueue.h"
#include "host/runtime/Host.h"
#include "lumenkit/lk.h"
#include "lumenkit/plugins/gpu/textures/TexturePipeline.h"

namespace lumenkit {
namespace {

using Entries = std::vector<Link<lkGpuTextureReference>>;

struct Report {
    std::string name;
    Entries entries;
};

struct Library {
    host::Xml pipelineXML;
    host::Xml libraryXML;
    std::string absolutePath;
    std::map<std::string, Link<lkGpuTextureReference>, std::less<>> entries;
    std::map<std::string, std::vector<std::string>, std::less<>> groups;

    // Entries queued since the last `loadQueue`, not yet part of a named report.
    Entries openReport;
    /// The first is running.
    std::deque<Report> namedReports;
    double progress = 0;
    host::gpu::AssetQueue loader{host::Host::current().gpu(), host::Host::current().loader(),
                                 host::Host::current().workers()};
};

Library& state() { return perApp<Library>(); }

void say(const auto&... words) { lk::log("[lkGpuTextureLibrary]", words...); }

// For callers that expect the id to exist: a miss is logged, and they still have to check for
// null.
lkGpuTextureReference* knownEntry(std::string_view id) {
    lkGpuTextureReference* entry = lkGpuTextureLibrary::getTextureReference(id);
    if (!entry) say("Texture not found", id);
    return entry;
}

void startFirstReport();

void onProgress(double progress) {
    // A finished load reads as 0 at once, so listeners of `textureLoadComplete` no longer see the
    // old progress: 0.4 stays 0.4, but 1 becomes 0.
    state().progress = progress < 1 ? progress : 0;
    if (progress < 1) return;

    // It counts as running until every listener has heard, so that a report which one of them names waits its turn.
    auto& reports = state().namedReports;
    // Confirming comes before the message, so listeners find the entries loaded and can use their
    // textures.
    for (const auto& entry : reports.front().entries) entry->confirmLoaded();
    // A listener may call `loadQueue` here. Appending to a deque leaves references to its elements
    // valid, so the name passed along survives that.
    host::guarded([&] { shout(msg::textureLoadComplete, reports.front().name); });
    reports.pop_front();
    if (!reports.empty()) startFirstReport();
}

void startFirstReport() {
    // Entries that `queueTexture` already handed to the loader are skipped inside `queue`; this
    // catches those held back while another report was running.
    for (const auto& entry : state().namedReports.front().entries) entry->queue();
    state().loader.load(onProgress);
}

void makeEntry(const host::Xml& element, const TexturePipeline& pipeline, bool test) {
    const std::string id = element.attribute("id");
    // An id that exists already keeps its object and its load state, and only the settings below
    // are overwritten.
    lkGpuTextureReference& entry = lkGpuTextureLibrary::addTextureReference(id);
    const TexturePipeline::File file = pipeline.fileOf(element);
    entry.path = state().absolutePath + file.path;
    entry.extension = file.extension;
    entry.scale = file.scale;
    entry.smooth = file.smooth;
    entry.isAtlas = element.name() == "atlas";
    entry.repeat = element.name() == "repeatTexture";
    entry.isFont = element.name() == "font";
    // This must follow the settings above: with no report running, `queueTexture` hands the entry
    // to the loader at once, and path, extension, scale and the kind flags are read then.
    if (test) lkGpuTextureLibrary::queueTexture(id);

    const std::string groups = element.attribute("groups");
    if (groups.empty()) lkGpuTextureLibrary::addTextureToGroup(id, "");
    // "auto,menu" files the entry under "auto" and "menu". Spaces are not trimmed, so "auto, menu"
    // makes a group " menu".
    for (const auto group : std::views::split(groups, ',')) {
        lkGpuTextureLibrary::addTextureToGroup(id, {group.begin(), group.end()});
    }
}

} // namespace

void lkGpuTextureLibrary::loadLibrary(const host::Xml& pipeline, const host::Xml& library, std::string_view platformID,
                                      bool test) {
    state().pipelineXML = pipeline;
    state().libraryXML = library;
    const TexturePipeline files(pipeline, platformID);
    for (const char* kind : {"atlas", "texture", "repeatTexture", "font"}) {
        for (const host::Xml& element : library.children(kind)) makeEntry(element, files, test);
    }
    // In test mode `makeEntry` has already queued every entry, so the group is not queued again.
    // The report is called "auto" either way.
    if (!test) queueTextureGroup("auto");
    loadQueue("auto");
}

const host::Xml& lkGpuTextureLibrary::pipelineXML() { return state().pipelineXML; }
const host::Xml& lkGpuTextureLibrary::libraryXML() { return state().libraryXML; }
void lkGpuTextureLibrary::setAbsolutePath(std::string_view path) { state().absolutePath = path; }

lkGpuTextureReference* lkGpuTextureLibrary::getTextureReference(std::string_view id) {
    const auto found = state().entries.find(id);
    return found != state().entries.end() ? found->second.get() : nullptr;
}

// Goes through the entries in order of their ids, so if atlases "a" and "b" both have the name,
// "a" is the answer.
std::string lkGpuTextureLibrary::getTextureAtlasID(std::string_view name) {
    for (const auto& [id, entry] : state().entries) {
        // The order of the tests matters: a loaded atlas entry has its atlas, while asking one
        // that is not loaded could give null and log an error.
        if (entry->isAtlas && entry->loaded() && entry->textureAtlas()->texture(name)) return id;
    }
    return {};
}

lkGpuTextureReference& lkGpuTextureLibrary::addTextureReference(std::string_view id) {
    auto& entry = state().entries[std::string(id)];
    if (!entry) entry = lk::create<lkGpuTextureReference>().setup(id);
    return entry;
}

lkGpuTextureReference& lkGpuTextureLibrary::addRemoteTextureReference(std::string_view id, std::string_view url,
                                                                      bool cacheBust) {
    lkGpuTextureReference& entry = addTextureReference(id);
    // `queue` looks at this flag only when the extension is empty.
    entry.remote = true;
    entry.path = url;
    entry.cacheBust = cacheBust;
    return entry;
}

void lkGpuTextureLibrary::addTextureToGroup(std::string_view id, std::string_view group) {
    // Duplicates are not filtered: an id added twice to a group is listed twice.
    state().groups[std::string(group)].emplace_back(id);
}

std::vector<std::string> lkGpuTextureLibrary::textureGroup(std::string_view group) {
    const auto found = state().groups.find(group);
    // The answer is a copy, so callers can loop over it while the group itself changes.
    return found != state().groups.end() ? found->second : std::vector<std::string>();
}

void lkGpuTextureLibrary::queueTexture(std::string_view id) {
    lkGpuTextureReference* entry = knownEntry(id);
    if (!entry) return;
    if (entry->loading()) return say("Texture already loading:", id);
    if (entry->loaded()) return say("Texture already loaded:", id);
    state().openReport.emplace_back(entry);
    // When idle, loading gets a head start before `loadQueue` is called. While a report runs, the
    // entry waits for `startFirstReport`, so that its files do not mix with the running load.
    if (state().namedReports.empty()) entry->queue();
}

void lkGpuTextureLibrary::queueTextureGroup(std::string_view group) {
    for (const std::string& id : textureGroup(group)) queueTexture(id);
}

void lkGpuTextureLibrary::prefetchTextureGroup(std::string_view group) {
    for (const std::string& id : textureGroup(group)) {
        const lkGpuTextureReference* entry = knownEntry(id);
        // Entries without an extension are skipped, as the address below is the one `queue` forms
        // for a path with an extension. The entry's state does not change, so it still has to be
        // queued.
        if (!entry || entry->loading() || entry->loaded() || entry->extension.empty()) continue;
        state().loader.prefetch(entry->path + "." + entry->extension);
    }
}

void lkGpuTextureLibrary::loadQueue(std::string_view name) {
    if (name.empty()) return say("you must specify a load queue shoutBack");
    // The exchange empties the open report, so entries queued from here on belong to the next one.
    state().namedReports.push_back({std::string(name), std::exchange(state().openReport, {})});
    // A size of 1 means that nothing was running. If "auto" is running and "menu" is added, the
    // size is 2, and "menu" starts when `onProgress` has removed "auto".
    if (state().namedReports.size() == 1) startFirstReport();
}

std::string lkGpuTextureLibrary::currentQueue() {
    return state().namedReports.empty() ? "" : state().namedReports.front().name;
}

double lkGpuTextureLibrary::currentQueueLoadProgress() { return state().progress; }

void lkGpuTextureLibrary::unloadTexture(std::string_view id) {
    if (lkGpuTextureReference* entry = knownEntry(id)) entry->unload();
}

void lkGpuTextureLibrary::unloadTextureGroup(std::string_view group) {
    for (const std::string& id : textureGroup(group)) unloadTexture(id);
}

host::gpu::AssetQueue& lkGpuTextureLibrary::assetManager() { return state().loader; }

} // namespace lumenkit
