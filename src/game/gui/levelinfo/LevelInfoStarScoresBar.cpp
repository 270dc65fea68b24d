/*
 * Draws a level's high score as a bar filled in proportion to the last star's goal, with markers
 * at the goals. setup turns goals and score into shares of that last goal, and keeps them so that
 * each layout pass can place the pieces anew.
 */
#include "game/gui/levelinfo/LevelInfoStarScoresBar.h"

#include "game/User.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

/// Where the fill runs inside the trough.
struct Track {
    double left;
    double length;
};

Track track() { return isCakeSkin() ? Track{2, 354} : Track{30, 340}; }

/// The right cap overlaps the fill, so that no seam shows.
constexpr double overlap = 2;

} // namespace

void LevelInfoStarScoresBar::onCreate() {
    _background = addPicture(*this, "goalBar_barInside");
    _barFill = addPicture(*this, "goalBar_progressFill").smooth(false);
    _barStart = addPicture(*this, "goalBar_progressStart").smooth(false);
    _barEnd = addPicture(*this, isCakeSkin() ? "goalBar_progressEnd" : "goalBar_progressStart").smooth(false);
    if (isDragonSkin()) _barEnd->flipHorizontal();
    _border = addPicture(*this, "goalBar_barOutside");
    frame().setSize(_background->size());
}

void LevelInfoStarScoresBar::setup(std::string_view levelID) {
    const std::vector<int> goals = user().getLevelStarGoals(levelID);
    // The last goal is the divisor below, so an empty list or a last goal of zero or less must not
    // get that far.
    if (goals.empty() || goals.back() <= 0) return setup();

    const double top = goals.back();
    // The dragon bar's own end stands for the last star.
    for (std::size_t star = 0; star < goals.size() - (isDragonSkin() ? 1 : 0); ++star) {
        lkGpuSpriteNode& marker = addPicture(*this, isCakeSkin() ? "goalBar_star" : "scoreBar_tick");
        if (isDragonSkin()) marker.flipHorizontal();
        // Goals of 100, 200 and 400 give shares of 0.25, 0.5 and 1.
        _markers.push_back({marker, goals[star] / top});
    }
    // The markers were added after the border and would otherwise cover it.
    if (isDragonSkin()) _border->toTop();
    setProgress(user().getLevelHighScore(levelID) / top);
    refreshLayout();
}

void LevelInfoStarScoresBar::setProgress(double progress) {
    _progress = progress > 0 ? std::min(progress, 1.0) : 0;
    const double reach = track().length * _progress;
    const double cap = _barStart->width();
    // For caps 10 wide and half of a track of 354, the reach is 177 and the fill 159. From a left
    // of 2, the fill starts at 12 and the end cap at 169, so the bar ends at 179, which is left
    // plus reach. That sum also holds when the fill is negative and hidden.
    const double fill = reach - 2 * cap + overlap;

    _barStart->setVisible(reach >= cap);
    _barFill->setVisible(fill > 0);
    _barEnd->setVisible(_progress > 0);
    if (fill > 0) _barFill->setWidth(fill);
    _barFill->setX(rightOf(_barStart));
    _barEnd->setX(_barFill->x() + fill - overlap);
}

void LevelInfoStarScoresBar::onRefreshLayout() {
    centerDown(_border, frame(), 0);
    for (Piece piece : {Piece(_barStart), Piece(_barFill), Piece(_barEnd)}) centerDown(piece, frame(), track().left);
    for (const Marker& marker : _markers) placeMarker(marker);
    // Has to come last, since the loop above put the fill and the end cap at the left of the track
    // as well.
    setProgress(_progress);
}

void LevelInfoStarScoresBar::placeMarker(const Marker& marker) {
    lkGpuSpriteNode& picture = marker.picture;
    // Makes the star one and a half times as high as the bar. Dividing by the height already drawn
    // cancels the present scale, so repeated layouts do not make it grow.
    if (isCakeSkin()) picture.setScale(picture.scaleY() * 1.5 * frame().height() / picture.height());
    picture.setPosition(track().left + std::round(marker.share * track().length) - picture.width() / 2,
                        (frame().height() - picture.height()) * (isCakeSkin() ? 0.7 : 0.5));
}

} // namespace game
