/*
 * Lays a hit area over the widget's frame; the tap is reported to the creator before the widget
 * releases itself, so each instance reports once.
 */
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"

#include "game/gui/Layout.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

void FullScreenHitbox::declare(Type<FullScreenHitbox>& type) {
    type.action("tutThingClicked", &FullScreenHitbox::tutThingClicked);
}

void FullScreenHitbox::onCreate() { _click->setup(addHitArea(*this, frame().size())); }

void FullScreenHitbox::tutThingClicked() {
    tellCreator(hook::bubbleDismissed);
    release();
}

} // namespace game
