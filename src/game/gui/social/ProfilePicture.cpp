/*
 * Shows a placeholder until the texture for a Facebook id is in the texture library. `setup` looks
 * there first and starts a download only if there is no entry; in both cases `textureLoadComplete`
 * swaps the texture, called directly or by the message.
 */
#include "game/gui/social/ProfilePicture.h"

#include "lumenkit/plugins/facebook/LoadFacebookProfilePicture.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace game {

void ProfilePicture::declare(Type<ProfilePicture>& type) {
    type.listen(msg::textureLoadComplete, &ProfilePicture::textureLoadComplete);
}

void ProfilePicture::onCreate() {
    _picture = addPicture(*this, "playerBackgroundPic");
    frame().setSize(SIDE, SIDE);
}

ProfilePicture& ProfilePicture::setup(std::string_view facebookID, double side) {
    _facebookID = facebookID;
    frame().setSize(side, side);
    refreshLayout();
    if (facebookID.empty()) return *this;

    const std::string key = LoadFacebookProfilePicture::textureKey(facebookID);
    if (lkGpuTextureLibrary::getTextureReference(key)) {
        // An entry may not be loaded yet. The call then returns early, and the placeholder stays
        // until a message reports this key.
        textureLoadComplete(key);
    } else {
        create<LoadFacebookProfilePicture>().setup(facebookID);
    }
    return *this;
}

void ProfilePicture::textureLoadComplete(std::string_view report) {
    // The message may concern another player's picture, so the key is compared first.
    if (report != LoadFacebookProfilePicture::textureKey(_facebookID)) return;
    // A report also ends when its download failed.
    const lkGpuTextureReference* entry = lkGpuTextureLibrary::getTextureReference(report);
    if (!entry || !entry->loaded()) return;

    _loaded = true;
    _picture->refreshTextureFromLibrary(report).smooth();
    refreshLayout();
}

void ProfilePicture::onRefreshLayout() { _picture->setSize(frame().size()); }

} // namespace game
