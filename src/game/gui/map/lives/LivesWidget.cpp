/*
 * Builds the row of hearts with the countdown at its end, and leads a tap on it to the
 * no-more-hearts screen. The row and the countdown listen to livesUpdated separately: the row lays
 * itself out again, which also refills the hearts from the blob, while the countdown hides and
 * stops once the hearts are full. Between those messages the "heartRefresh" state keeps the
 * countdown's text current.
 */
#include "game/gui/map/lives/LivesWidget.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Skin.h"
#include "game/gui/buttons/PressSound.h"
#include "game/gui/map/lives/HeartCountdown.h"
#include "game/gui/nohearts/NoMoreHeartsScreen.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/utils/lkWidgetLayouts.h"

namespace game {

void LifeWidget::onCreate() {
    _icon = create<lkGpuAnimatedSpriteNode>();
    // setHas chooses between the two pictures by the names given here.
    _icon->withAnimation("heartPiece_100", "full").withAnimation("heartPiece_add", "empty").attach();
    setHas(true);
    frame().setSize(isCakeSkin() ? Size{56, 52} : _icon->size());
}

void LifeWidget::setHas(bool has) { _icon->gotoAndStop(has ? "full" : "empty"); }

void MapNextLife::declare(Type<MapNextLife>& type) {
    type.listen(msg::livesUpdated, &MapNextLife::livesUpdated);
    type.state("heartRefresh").onUpdate(&MapNextLife::heartRefresh_onUpdate);
}

void MapNextLife::onCreate() {
    frame().setSize(100, 56);
    _nextLife = addText(*this, frame().size(), "00:00",
                        isCakeSkin() ? Skin::LIVES_COUNTDOWN_TEXT_FORMAT : Skin::DRAGON_PLAYTIME);
    if (isDragonSkin()) _nextLife->setFontSize(36);
    if (blob().lives() >= Globals::MAX_HEARTS) return _nextLife->setVisible(false);
    start("heartRefresh");
}

void MapNextLife::livesUpdated() {
    if (blob().lives() < Globals::MAX_HEARTS) return;
    _nextLife->setVisible(false);
    stop();
}

void MapNextLife::heartRefresh_onUpdate() {
    // With no heart due, the last text stays as it was.
    if (const auto countdown = nextHeartCountdown()) _nextLife->setText(*countdown);
}

void LivesWidget::declare(Type<LivesWidget>& type) { type.listen(msg::livesUpdated, &LivesWidget::livesUpdated); }

void LivesWidget::onCreate() {
    frame().setSize(isCakeSkin() ? Size{440, 60} : Size{500, 90});
    const lkSceneNode& back = addHitArea(*this, frame().size());
    _heartsClicked->setup(back).pushScript<LivesWidgetClickHandler>();
    create<PressSound>().setup(back, _heartsClicked);

    for (int i = 0; i < Globals::MAX_HEARTS; ++i) _hearts.emplace_back(create<LifeWidget>());
    // The pad goes before a widget, so without one the first heart starts at the row's left edge.
    _hearts.front()->layoutPadScale = 0;
    _nextLife = create<MapNextLife>();
}

void LivesWidget::onRefreshLayout() {
    // With 2 lives, hearts 0 and 1 turn full and the rest empty.
    for (int i = 0; i < Globals::MAX_HEARTS; ++i) _hearts[i]->setHas(i < blob().lives());
    WidgetList row(_hearts);
    row.add(_nextLife);
    call<lkWidgetLayouts>().fitHorizontally(frame(), row);
    if (isCakeSkin()) {
        call<lkWidgetLayouts>().centerVertically(frame(), row);
    } else {
        // Centres the countdown on the hearts and not on the taller frame: beside a heart 80 high,
        // a countdown 56 high starts at 12.
        _nextLife->setTransformY((heightOf(_hearts.front()) - heightOf(_nextLife)) / 2);
    }
}

void LivesWidget::livesUpdated() { refreshLayout(); }

void LivesWidgetClickHandler::onRun() { user().changeScreen<NoMoreHeartsScreen>(); }

} // namespace game
