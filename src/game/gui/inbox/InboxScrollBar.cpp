/*
 * Mirrors the message list's scroll position as a marker on a track. The heights of the content
 * and the list arrive by message, the scroll share by a direct call. Each of these, like each
 * layout pass, ends in placeMarker, which works from the last values stored.
 */
#include "game/gui/inbox/InboxScrollBar.h"

#include "game/gui/inbox/Messages.h"
#include "game/gui/inbox/UprightStrip.h"

namespace game {

namespace {

/// Between the ends of the track and the marker.
constexpr double pad = 4;

} // namespace

void InboxScrollBar::declare(Type<InboxScrollBar>& type) {
    type.listen(msg::updateInboxScrollHeight, &InboxScrollBar::updateInboxScrollHeight);
}

void InboxScrollBar::onCreate() {
    using Strip = UprightStrip;
    _track = create<Strip>().setup("inboxScrollBar_top", "inboxScrollBar_fill", "inboxScrollBar_bottom",
                                   Strip::Order::middleFirst, Strip::Seams::bottomOverlapping);
    _marker = create<Strip>().setup("inboxScrollBarMarker_top", "inboxScrollBarMarker_middle",
                                    "inboxScrollBarMarker_bottom", Strip::Order::topFirst, Strip::Seams::abutting);
    frame().setWidth(widthOf(_track));
}

void InboxScrollBar::onRefreshLayout() {
    _track->span(0, frame().height());
    centerAcross(_marker, frame(), pad);
    placeMarker();
}

void InboxScrollBar::setScrollPercentage(double fraction) {
    _scroll = fraction;
    placeMarker();
}

void InboxScrollBar::updateInboxScrollHeight(double contentHeight, double frameHeight) {
    _contentHeight = contentHeight;
    _frameHeight = frameHeight;
    placeMarker();
}

void InboxScrollBar::placeMarker() {
    const bool needed = _contentHeight > _frameHeight;
    setShown(*this, needed);
    if (!needed) return;

    // A list that is pulled past either end squeezes the marker against that end of the track.
    const double from = std::clamp(_scroll, 0.0, 1.0);
    // With content of 1000, a list of 400 and a scroll of 0.3, the marker covers 0.3 to 0.7 of the
    // track; pulled to -0.1, it covers only 0 to 0.3. Both heights start at 0, so the return above
    // also keeps zero from being divided by zero.
    const double to = std::clamp(_scroll + _frameHeight / _contentHeight, 0.0, 1.0);
    const double track = frame().height() - 2 * pad;
    _marker->span(pad + from * track, (to - from) * track);
}

} // namespace game
