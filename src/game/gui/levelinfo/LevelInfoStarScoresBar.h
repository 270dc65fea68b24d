#pragma once

#include "game/gui/Layout.h"

namespace game {

/// A progress bar; for a level, it shows the best score against the marks of the three stars.
class LevelInfoStarScoresBar final : public lkWidget {
public:
    /// A plain bar.
    void setup() { refreshLayout(); }
    void setup(std::string_view levelID);

    double progress() const { return _progress; }
    /// The filled share, kept within 0 to 1.
    void setProgress(double progress);

private:
    struct Marker {
        Link<lkGpuSpriteNode> picture;
        double share;
    };

    void onCreate() override;
    void onRefreshLayout() override;
    void placeMarker(const Marker& marker);

    Link<lkGpuSpriteNode> _background, _barFill, _barStart, _barEnd, _border;
    std::vector<Marker> _markers;
    double _progress = 0;
};

} // namespace game
