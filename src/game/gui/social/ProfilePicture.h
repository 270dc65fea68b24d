#pragma once

#include "game/gui/Layout.h"

namespace game {

/// A player's square picture. A placeholder stands in until it has loaded, and for good if there is none.
class ProfilePicture final : public lkWidget, public IListener {
public:
    static constexpr double SIDE = 94;

    static void declare(Type<ProfilePicture>& type);

    /// An empty id keeps the placeholder. `side` is that of the frame and of what it shows.
    ProfilePicture& setup(std::string_view facebookID, double side = SIDE);

    const std::string& facebookID() const { return _facebookID; }
    bool isLoaded() const { return _loaded; }

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void textureLoadComplete(std::string_view report);

    Link<lkGpuSpriteNode> _picture;
    std::string _facebookID;
    bool _loaded = false;
};

} // namespace game
