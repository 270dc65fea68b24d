#include "lumenkit/plugins/facebook/LoadFacebookProfilePicture.h"

#include <set>

#include <fmt/format.h>

#include "host/runtime/Json.h"
#include "lumenkit/core/lkAssetLoader.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/facebook/Extension.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace lumenkit {
namespace {

/// The keys of the pictures asked for in this run.
struct Asked : std::set<std::string> {};

/// Starts loading the picture that the answer points to, if it is a real one.
bool queuePicture(const std::string& key, const std::optional<std::string>& answer) {
    const Value picture = host::parseJson(answer.value_or("")).value_or(Value()).get("data");
    const std::string& url = picture.get("url").text();
    if (picture.get("is_silhouette").flag(true) || !host::isWebAddress(url)) return false;

    lkGpuTextureLibrary::addRemoteTextureReference(key, url, false);
    lkGpuTextureLibrary::queueTexture(key);
    lkGpuTextureLibrary::loadQueue(key);
    return true;
}

} // namespace

void LoadFacebookProfilePicture::declare(Type<LoadFacebookProfilePicture>& type) {
    type.listen(msg::textureLoadComplete, &LoadFacebookProfilePicture::textureLoadComplete);
}

std::string LoadFacebookProfilePicture::textureKey(std::string_view facebookID, int size) {
    return fmt::format("profile_pic_{}_{}", facebookID, size);
}

void LoadFacebookProfilePicture::setup(std::string_view facebookID, int size) {
    const std::string key = textureKey(facebookID, size);
    const std::string graph = extension::social().graphUrl();
    if (perApp<Asked>().contains(key) || !lk::platform().online() || graph.empty()) return release();

    _id = facebookID;
    _size = size;
    if (lkGpuTextureLibrary::getTextureReference(key)) return;

    perApp<Asked>().insert(key);
    const std::string url = fmt::format("{0}/{1}/picture?redirect=0&type=square&height={2}&width={2}", graph,
                                        extension::pathStep(facebookID), size);
    // Nobody will ask for this picture again, so its loading must not end with this loader.
    lk::load().url(url, key, [key, self = Link<lkObject>(*this)](const std::optional<std::string>& answer) {
        if (!queuePicture(key, answer) && self) self->release();
    });
}

void LoadFacebookProfilePicture::textureLoadComplete(std::string_view report) {
    if (report != textureKey(_id, _size)) return;
    log("load complete", _id);
    release();
}

} // namespace lumenkit
