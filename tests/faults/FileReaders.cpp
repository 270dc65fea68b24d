/*
 * Pairs each file format of the game with samples to start from and a function that reads such
 * bytes as the game would. A reader returns normally when the bytes are accepted or refused in the
 * expected way; any other exception leaves it and reaches the caller. Formats that are loaded by
 * path get the bytes swapped into the app folder for the length of the read.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "faults/Reader.h"
#include "host/audio/SoundFile.h"
#include "host/display/clip/ClipLoader.h"
#include "host/display/clip/TimelineClip.h"
#include "host/display/text/Markup.h"
#include "host/gpu/Atlas.h"
#include "host/gpu/BitmapFont.h"
#include "host/gpu/Typesetter.h"
#include "host/runtime/Json.h"
#include "host/runtime/PictureCodec.h"
#include "host/runtime/Xml.h"
#include "lumenkit/plugins/autoupdate/BuildsList.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using namespace host;

// Catches the one exception type by which a format may turn input down. An XmlError from the atlas
// reader ends quietly, while a std::out_of_range passes through.
template <class Refusal, class Read>
auto mayRefuse(Read read) {
    return [read](const Sample& sample, std::uint64_t seed) {
        try {
            read(sample, seed);
        } catch (const Refusal&) {
        }
    };
}

// Stands in for the texture, so that descriptions can be read without their picture.
std::shared_ptr<gpu::Page> emptyPage() {
    return std::make_shared<gpu::Page>(PictureSize{maxPictureSide, maxPictureSide}, gpu::TextureOptions{});
}

Reader xml(const fs::path& app) {
    std::vector<Sample> samples = filesOf(app, "gamedata/", ".xml");
    // Gives lastBuild below the build and ios elements it is asked for.
    samples.push_back({"builds", R"(<builds title="A"><build version="1.2"><ios>http://a/b</ios></build></builds>)"});
    return {samples, mayRefuse<XmlError>([](const Sample& sample, std::uint64_t) {
                const Xml root = Xml::parse(sample.bytes);
                root.toString();
                // The fallback is an argument and so is worked out for every element, whether or
                // not it has an id.
                for (const Xml& element : root.descendants()) element.integer("id", element.textInteger());
                lumenkit::lastBuild(root, "build", "ios", "http://a");
            })};
}

Reader json(const fs::path& app) {
    return {filesOf(app, "settings", ".json"), [](const Sample& sample, std::uint64_t) {
                const std::optional<Value> value = parseJson(sample.bytes);
                // Bad input gives no value and is fine. A value that was read must survive being
                // written and read again.
                if (value && parseJson(toJson(*value)) != value) throw std::runtime_error("it does not read back");
            }};
}

// Has no way to refuse: markup must be read without an exception, whatever the bytes.
Reader markup(const fs::path&) {
    return {{{"text", R"(<p>A <b>b <i>c</i></b> &lt;&amp; <font color="#FF8800"><u>é</u></font><br>12</p>)"}},
            [](const Sample& sample, std::uint64_t) { parseMarkup(sample.bytes); }};
}

Reader atlas(const fs::path& app) {
    return {filesOf(app, "textures/", "-sd.xml"), mayRefuse<XmlError>([](const Sample& sample, std::uint64_t) {
                gpu::Atlas(emptyPage(), Xml::parse(sample.bytes)).textures("");
            })};
}

Reader font(const fs::path& app) {
    return {filesOf(app, "textures/", ".fnt"), mayRefuse<XmlError>([](const Sample& sample, std::uint64_t) {
                const gpu::BitmapFont font(emptyPage(), Xml::parse(sample.bytes));
                const auto typesetter = gpu::makeBitmapTypesetter(font);
                // The text has a line break and letter pairs such as AV, so wrapping, kerning and
                // alignment run over the numbers of the font.
                typesetter->set("Level 0123456789 AVATAR\nwins!", {32, 100, true, gpu::HAlign::center});
                gpu::Mesh mesh;
                typesetter->draw(mesh, {}, {}, 1);
            })};
}

Reader clip(const fs::path& app) {
    return {filesOf(app, "clips/", ".xml"), mayRefuse<ClipError>([app](const Sample& sample, std::uint64_t seed) {
                // Declared before the clip, so the file goes back only after the clip is gone, and
                // also when the load is refused.
                const Swapped swapped(app, sample);
                // A library is read by way of a clip that includes it.
                const fs::path file = sample.name;
                const std::string folder = file.parent_path().filename();
                // A file right in clips is loaded by its own name. One in clips/cake is reached
                // through CakeIntroAnimation, and one in a folder not named here through the last
                // clip.
                TimelineClip clip(loadClip(app / "clips", folder == "clips"   ? file.stem().string()
                                                          : folder == "cake"  ? "CakeIntroAnimation"
                                                          : folder == "intro" ? "DragonIntroAnimation"
                                                                              : "Dragon1GreenBlue"));
                // Frames count from 1: with 10 frames, seed 23 stops at frame 4.
                clip.gotoAndStop(static_cast<int>(seed % clip.totalFrames()) + 1);
                Bitmap canvas(96, 96);
                drawInto(canvas, clip);
            })};
}

Reader picture(const fs::path& app) {
    return {filesOf(app, "fonts/", "Number-sd.png"), mayRefuse<PictureError>([](const Sample& sample, std::uint64_t) {
                decodePicture(sample.bytes, maxRemotePictureSide);
            })};
}

Reader sound(const fs::path& app) {
    return {filesOf(app, "sounds/", "Button.ogg"), [app](const Sample& sample, std::uint64_t) {
                const Swapped swapped(app, sample);
                // The start is half of the measured length, so both the measuring and the reading
                // meet the swapped bytes.
                SoundFile(app / sample.name, soundLengthMs(app / sample.name) / 2, 1).read(1);
            }};
}

} // namespace

Readers fileReaders() {
    return {{"xml", xml},   {"json", json}, {"markup", markup},   {"atlas", atlas},
            {"font", font}, {"clip", clip}, {"picture", picture}, {"sound", sound}};
}

// A file that is empty or can't be opened gives an empty string, not an exception.
std::string readFile(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

std::vector<Sample> filesOf(const fs::path& app, std::string_view part, std::string_view ending) {
    std::vector<Sample> samples;
    for (const fs::path& file : fs::recursive_directory_iterator(app)) {
        const std::string name = file.lexically_relative(app);
        // The part may stand anywhere in the path below the app folder, not just at its start.
        if (name.find(part) != name.npos && name.ends_with(ending)) samples.push_back({name, readFile(file)});
    }
    // Directories are listed in no fixed order; sorting gives the samples the same order on every
    // run.
    std::ranges::sort(samples, {}, &Sample::name);
    return samples;
}

// The real file waits under one fixed name, so only one swap at a time may be alive in a folder.
// If the rename throws, nothing has been changed yet.
Swapped::Swapped(const fs::path& folder, const Sample& sample) : _file(folder / sample.name), _kept(folder / "kept") {
    fs::rename(_file, _kept);
    std::ofstream(_file, std::ios::binary) << sample.bytes;
}

// Moves the real file back over the sample. A destructor must not throw, least of all during a
// refusal, so an error is dropped.
Swapped::~Swapped() {
    std::error_code ignored;
    fs::rename(_kept, _file, ignored);
}

} // namespace faults
