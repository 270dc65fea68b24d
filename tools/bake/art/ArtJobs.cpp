/*
 * Plans one job for each texture, atlas or font that the skins' art files describe. For each skin,
 * addSkinJobs loads the drawings, asks TextureFiles for the file each belongs in, and groups those
 * that share one. textureJob derives a cache key from the group, and bakeTexture later draws it if
 * the cache has no result.
 */
#include "bake/art/ArtJobs.h"

#include <algorithm>

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/art/Atlas.h"
#include "bake/art/BitmapFont.h"
#include "bake/art/ContactSheet.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

/// Raise this with any change to the code that alters what unchanged sources bake to.
constexpr auto revision = "art 2";

/// Where the game will look for a skin's textures, by the same two documents that it reads.
class TextureFiles {
public:
    // Follows the platform "dev-" plus the skin's name to its folder, and by its size type to the
    // suffix of the file names. A size that is not listed gives an empty suffix.
    TextureFiles(const fs::path& sources, const std::string& skin)
        : _library(sources / "textures" / ("library-" + skin + ".xml")) {
        const XmlFile pipeline(sources / "textures" / "pipeline.xml");
        const auto platform = pipeline.root().find_child_by_attribute("platform", "id", ("dev-" + skin).c_str());
        if (!platform) throw pipeline.errorAt(pipeline.root(), "there is no platform dev-" + skin);
        const auto size =
            pipeline.root().find_child_by_attribute("size", "type", platform.child("size").attribute("type").value());
        _folder = platform.child_value("path");
        _suffix = size.attribute("suffix").value();
    }

    /// The file that a drawing goes into, without its extension.
    fs::path stem(const Drawing& drawing) const {
        // A drawing that is neither a font nor in an atlas skips the library and goes by its own
        // name. For the others the library must have an entry; if that has no path, its id serves
        // as one. With folder "tex", path "ui/gems" and suffix "_b", the result is
        // "tex/ui/gems_b".
        const char* kind = drawing.isFont() ? "font" : drawing.has("atlas") ? "atlas" : nullptr;
        std::string name = drawing.text("atlas", drawing.name.c_str());
        if (kind) {
            const auto entry = _library.root().find_child_by_attribute(kind, "id", name.c_str());
            if (!entry)
                throw drawing.error(fmt::format("{} has no {} '{}'", _library.path().filename().string(), kind, name));
            name = entry.attribute("path").as_string(name.c_str());
        }
        // Normalised, since stems are compared to find the drawings that share a texture.
        return (_folder / (name + _suffix)).lexically_normal();
    }

private:
    XmlFile _library;
    fs::path _folder;
    std::string _suffix;
};

/// The first frame of every picture on one sheet, and a film strip for each sequence.
void writeSheets(std::vector<Frame> frames, const fs::path& sheet) {
    for (auto first = frames.begin(); first != frames.end();) {
        // Relies on the frames of a sequence standing together, beginning with index 0. Indices
        // 0,1,2,0 make one strip of three frames, and the single picture after it gets none.
        const auto end = std::find_if(first + 1, frames.end(), [](const Frame& frame) { return frame.index == 0; });
        if (end - first > 1)
            contactSheet({first, end}).save(sheet.parent_path() / "strips" / (first->picture->name + ".png"));
        first = end;
    }
    std::erase_if(frames, [](const Frame& frame) { return frame.index > 0; });
    contactSheet(frames).save(sheet);
}

// The first drawing decides how the whole group is baked. A font or an atlas also gets a sheet, a
// stand-alone texture just its image.
void bakeTexture(const std::vector<Drawing>& drawings, const fs::path& stem, const fs::path& sheet,
                 const Cache& cache) {
    const Drawing& first = drawings.front();
    if (first.isFont()) {
        const BitmapFont font(first);
        font.save(stem);
        font.sample(sheetColor).save(sheet);
        return;
    }
    std::vector<Frame> frames = drawFrames(drawings, &cache);
    if (first.has("atlas")) {
        writeAtlas(frames, stem);
        writeSheets(std::move(frames), sheet);
    } else {
        if (frames.size() > 1) throw first.error("a sequence needs an atlas");
        frames.front().image.save(stem.string() + ".png");
    }
}

// The job keeps a reference to the cache, which therefore has to outlive it.
Job textureJob(const std::string& skin, const fs::path& stem, std::vector<Drawing> drawings, const Cache& cache) {
    const std::string name = skin + '/' + drawings.front().text("atlas", drawings.front().name.c_str());
    // The stem stands in for the library and pipeline documents: an edit there matters to this job
    // when it moves the texture.
    Digest key = Digest().add(revision).add(name).add(stem.string());
    // A digest covers a whole art file with its imports, so a change to one drawing bakes anew
    // every texture that has a drawing from that file.
    for (const Drawing& drawing : drawings) key.add(drawing.source->digest().hex());
    return {name, key, [=, &cache, drawings = std::move(drawings)](const JobOutput& output) {
                const Element& element = drawings.front().element;
                // An error without a place of its own is reported at the group's first drawing.
                element.file->blame(element.node, [&] {
                    bakeTexture(drawings, output.app / stem, output.sheets / (name + ".png"), cache);
                });
            }};
}

void addSkinJobs(std::vector<Job>& jobs, const fs::path& sources, const std::string& skin, const Cache& cache) {
    const std::vector<fs::path> files = filesBelow(sources / "art" / skin, ".svg");
    std::vector<std::vector<Drawing>> loaded(files.size());
    // Each file has its own slot, so the drawings keep the sorted order of the files whichever is
    // loaded first. Otherwise keys could change from run to run.
    inParallel(files.size(), [&](std::size_t index) { loaded[index] = ArtSource::load(files[index]); });
    // A skin without drawings needs no platform, and TextureFiles would throw for want of one.
    if (std::ranges::all_of(loaded, &std::vector<Drawing>::empty)) return;

    const TextureFiles textureFiles(sources, skin);
    std::map<fs::path, std::vector<Drawing>> textures;
    for (std::vector<Drawing>& drawings : loaded) {
        for (Drawing& drawing : drawings) {
            std::vector<Drawing>& texture = textures[textureFiles.stem(drawing)];
            // Sharing a file is allowed when both drawings name an atlas. Two pictures in the
            // atlas "gems" are joined, but a second stand-alone "logo" is an error.
            if (!texture.empty() && !(drawing.has("atlas") && texture.front().has("atlas"))) {
                throw drawing.error("there already is a texture " + drawing.name);
            }
            texture.push_back(std::move(drawing));
        }
    }
    for (auto& [stem, drawings] : textures) jobs.push_back(textureJob(skin, stem, std::move(drawings), cache));
}

} // namespace

// Each folder directly in art is a skin named after it; files beside them are passed over.
void addArtJobs(std::vector<Job>& jobs, const fs::path& sources, const Cache& cache) {
    if (!fs::is_directory(sources / "art")) return;
    for (const auto& entry : fs::directory_iterator(sources / "art")) {
        if (entry.is_directory()) addSkinJobs(jobs, sources, entry.path().filename().string(), cache);
    }
}

} // namespace bake
