/*
 * Reads the skin's two texture documents, starts the first load and later, on request, the second.
 * Each load is queued under a report name, and textureLoadComplete() uses that name to tell which
 * one has finished. It then shows a problem for each picture that is missing, sets the flag and
 * shouts, so missing pictures do not hold the game back.
 */
#include "game/core/assets/TextureLoader.h"

#include "game/core/ProblemNotice.h"
#include "host/runtime/Host.h"
#include "host/runtime/Loader.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace game {
namespace {

using Library = lkGpuTextureLibrary;

constexpr std::string_view initialReport = "initial_textures";
constexpr std::string_view secondaryReport = "secondary_textures";
constexpr std::array secondaryGroups{"auto2", "hqfx"};

/// A document that is part of the app, and so is there without waiting. Empty, and a notice, if it cannot be read.
Xml embedded(const TextureLoader& loader, const std::string& file) {
    host::Response response = host::Host::current().loader().read(file);
    try {
        if (response.ok()) return Xml::parse(response.body);
    } catch (const host::XmlError& error) {
        // Puts a parse error where a read error would be, so both kinds of failure reach the same
        // notice.
        response.error = error.what();
    }
    lk::singleton<ProblemNotice>().addFatal(loader, unusable(file, response.error));
    return {};
}

/// A report finishes also when some of its pictures failed.
void tellOfMissing(const TextureLoader& loader, std::string_view group) {
    for (const std::string& id : Library::textureGroup(group)) {
        // Ids without a reference are passed over; only a known texture that did not load is
        // reported.
        const lkGpuTextureReference* texture = Library::getTextureReference(id);
        if (texture && !texture->loaded())
            showProblem(loader, fmt::format("The texture \"{}\" could not be loaded", id));
    }
}

} // namespace

void TextureLoader::declare(Type<TextureLoader>& type) {
    type.listen(msg::textureLoadComplete, &TextureLoader::textureLoadComplete);
}

void TextureLoader::onCreate() {
    makeGlobal("textureLoader", *this);
    const std::string skin(isCakeSkin() ? Globals::SKIN_CAKE : Globals::SKIN_DRAGON);
    const Xml pipeline = embedded(*this, "textures/pipeline.xml");
    const Xml library = embedded(*this, "textures/library-" + skin + ".xml");
    // Checked after both reads, so that two bad documents give two messages. Nothing is queued in
    // that case, and the initial textures are never announced.
    if (!pipeline || !library) return;

    Library::loadLibrary(pipeline, library, "dev-" + skin);
    // An empty report, which finishes right after the library's own "auto".
    Library::loadQueue(initialReport);
    for (const char* group : secondaryGroups) Library::prefetchTextureGroup(group);
}

void TextureLoader::loadSecondaryTextures() {
    for (const char* group : secondaryGroups) Library::queueTextureGroup(group);
    Library::loadQueue(secondaryReport);
}

void TextureLoader::textureLoadComplete(std::string_view report) {
    if (report == initialReport) {
        tellOfMissing(*this, "auto");
        // Set before the shout, so a listener that asks initialTexturesLoaded() gets true.
        _initialTexturesLoaded = true;
        shout(msg::initialTexturesLoaded);
    } else if (report == secondaryReport) {
        for (const char* group : secondaryGroups) tellOfMissing(*this, group);
        _secondaryTexturesLoaded = true;
        shout(msg::secondaryTexturesLoaded);
    }
}

} // namespace game
