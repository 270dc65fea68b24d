/*
 * Turns the path into tile centres once, then loops one marker along them by having travel
 * schedule itself again. The path must not be empty, since travel starts from its first centre.
 */
#include "game/gui/tutorials/widgets/TileDragPathEffect.h"

#include "game/core/Skin.h"
#include "game/gui/tutorials/BoardBounds.h"

namespace game {

void TileDragPathEffect::setup(const std::vector<Cell>& path) {
    for (const Cell cell : path) _centers.push_back(tileBoundsIn(*this, cell).center());
    _circle->drawCircle(35, Skin::BEIGE_TEXT_COLOR).attach().setAlpha(0.7);
    travel();
}

void TileDragPathEffect::travel() {
    _circle->setPosition(_centers.front());
    _circle->setVisible(true);

    constexpr double departure = 0.4;
    // Longer paths take longer: three cells give 0.72 s, so the marker hides at 1.62 s and starts
    // over at 2.12 s.
    const double seconds = 0.24 * static_cast<double>(_centers.size());
    // The display object itself, since a heading is in radians.
    tween(_circle->content(), seconds)
        .along({_centers.begin() + 1, _centers.end()}, prop::rotation)
        .through(prop::scaleX, {2.1, 1})
        .through(prop::scaleY, {0.9, 1})
        .ease(Ease::quartInOut)
        .delay(departure);
    delayS(departure + seconds + 0.5, [this] { _circle->setVisible(false); });
    delayS(departure + seconds + 1, &TileDragPathEffect::travel);
}

} // namespace game
