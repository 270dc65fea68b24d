/*
 * Gathers the jobs that render sounds to Ogg files. Source files are read here, while rendering
 * waits until a job runs. Recipe files are also parsed here, because their keys must be known to
 * find duplicates; a score is parsed in its job.
 */
#include "bake/audio/AudioJobs.h"

#include "bake/Files.h"
#include "bake/SourceError.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/Score.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

/// Raise it when the same source would come out differently.
constexpr const char* audioRevision = "audio 1";

void writeSound(const JobOutput& output, const std::string& key, const audio::Recording& recording) {
    writeFile(output.app / "sounds" / (key + ".ogg"), recording.toOgg());
}

} // namespace

void addAudioJobs(std::vector<Job>& jobs, const fs::path& sources) {
    // Shared by both loops, so a score and a recipe cannot claim the same key and overwrite each
    // other's file.
    std::map<std::string, fs::path> homes;
    const auto claim = [&](const std::string& key, const fs::path& file, int line) {
        if (auto [home, isNew] = homes.emplace(key, file); !isNew)
            throw SourceError(file, line, fmt::format("'{}' is already a sound in {}", key, home->second.string()));
    };
    const auto add = [&](const fs::path& file, const std::string& text, auto make) {
        // The digest covers the revision, the file's name and its text, so a change to any of them
        // changes it.
        jobs.push_back({file.filename(), Digest().add(audioRevision).add(file.filename().string()).add(text), make});
    };

    for (const fs::path& file : filesBelow(sources / "audio", ".score")) {
        const std::string text = readFile(file);
        claim(file.stem(), file, 1);
        // Captures by value, since the job outlives this loop and function.
        add(file, text,
            [=](const JobOutput& output) { writeSound(output, file.stem(), audio::Score::read(text, file).render()); });
    }
    for (const fs::path& file : filesBelow(sources / "audio", ".sounds")) {
        const std::string text = readFile(file);
        const std::vector<audio::Recipe> recipes = audio::Recipe::readAll(text, file);
        for (const audio::Recipe& recipe : recipes) claim(recipe.key, file, recipe.line);
        add(file, text, [=](const JobOutput& output) {
            for (const audio::Recipe& recipe : recipes) writeSound(output, recipe.key, recipe.render());
        });
    }
}

} // namespace bake
