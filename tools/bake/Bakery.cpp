/*
 * Bakes the sources into the app folder and the sheets folder. bakeAll plans the jobs, runs them
 * in parallel through the cache, and installs the resulting folders when no job has failed. Errors
 * and the names of freshly baked jobs gather in one report, which the workers share under a mutex.
 */
#include "bake/Bakery.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "bake/Job.h"
#include "bake/Mirror.h"
#include "bake/Parallel.h"
#include "bake/art/ArtJobs.h"
#include "bake/audio/AudioJobs.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr std::array copiedAsTheyAre = {"en", "gamedata", "clips", "textures", "map_layouts.xml", "settings.json"};

// The art sources are parsed here on every run, even if nothing needs baking, because the jobs'
// keys come from their text.
std::vector<Job> planJobs(const fs::path& sources, const Cache& cache) {
    std::vector<Job> jobs;
    addAudioJobs(jobs, sources);
    addArtJobs(jobs, sources, cache);
    return jobs;
}

/// Gives each job's folder in the cache.
std::vector<fs::path> runJobs(const std::vector<Job>& jobs, const Cache& cache, BakeReport& report) {
    std::vector<fs::path> results(jobs.size());
    std::mutex reporting;
    const auto note = [&](std::vector<std::string>& list, const std::string& line) {
        const std::scoped_lock lock(reporting);
        // Jobs that trip over the same broken import give the same message, which is listed once.
        if (std::ranges::find(list, line) == list.end()) list.push_back(line);
    };
    inParallel(jobs.size(), [&](std::size_t index) {
        try {
            // Each job writes to its own element, so this needs no lock, and the results keep the
            // order of the jobs.
            results[index] = cache.fetch(jobs[index].key, [&](const fs::path& folder) {
                const JobOutput output{folder / "app", folder / "sheets"};
                fs::create_directory(output.app);
                fs::create_directory(output.sheets);
                jobs[index].make(output);
                // Noted after make has returned, so a job that throws is not counted as baked.
                note(report.baked, jobs[index].name);
            });
        } catch (const std::exception& error) {
            // Caught here, since an exception that reached inParallel would keep the remaining
            // jobs from starting and their errors from being reported.
            note(report.errors, error.what());
        }
    });
    return results;
}

// All names are added before either folder is updated, so two sources that claim one name throw
// while both folders are still untouched.
void install(const std::vector<fs::path>& results, const BakeFolders& folders) {
    Mirror app(folders.app);
    Mirror sheets(folders.sheets);
    for (const char* name : copiedAsTheyAre) app.add(folders.sources / name, name);
    for (const fs::path& result : results) {
        app.add(result / "app");
        sheets.add(result / "sheets");
    }
    app.update();
    sheets.update();
}

} // namespace

BakeReport bakeAll(const BakeFolders& folders, const Cache& cache) {
    BakeReport report;
    try {
        const std::vector<fs::path> results = runJobs(planJobs(folders.sources, cache), cache, report);
        if (report.errors.empty()) install(results, folders);
    } catch (const std::exception& error) {
        report.errors.emplace_back(error.what());
    }
    return report;
}

} // namespace bake
