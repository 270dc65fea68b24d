#pragma once

#include "game/gui/Layout.h"

namespace game {

class ProfilePicture;

/// One cell of the ranking: rank, picture and score.
class FriendScoreWidget final : public lkWidget, public IListener {
public:
    static constexpr Size SIZE{106, 152};

    /// A score below 0 shows as 0.
    FriendScoreWidget& setup(std::string_view rank, double score, std::string_view facebookID = {});

private:
    void onCreate() override;
    void onRefreshLayout() override;

    Link<ProfilePicture> _portrait;
    Link<lkGpuTextNode> _rank;
    Link<lkGpuTextNode> _score;
};

/// Three dots that stand for the ranks left out.
class FriendEllipses final : public lkWidget {
    void onCreate() override;
};

} // namespace game
