#pragma once

#include "game/gui/Layout.h"

namespace game {

class ProfilePicture;

/// A player's picture badge in the bottom right corner of the level node that creates it.
class MapPlayerPortrait final : public lkWidget, public IListener {
public:
    /// Only the id is shown; the rank and the score travel with the badge for its callers.
    MapPlayerPortrait& setup(std::string_view rank, double score, std::string_view facebookID);

    const std::string& facebookID() const { return _facebookID; }

private:
    void onCreate() override;
    void onRefreshLayout() override;

    Link<ProfilePicture> _portrait;
    std::string _facebookID;
};

} // namespace game
