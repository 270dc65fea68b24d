#include "lumenkit/plugins/console/lkObjectList.h"

#include "host/runtime/Stage.h"
#include "lumenkit/core/LiveSingleton.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

void lkObjectList::declare(Type<lkObjectList>& type) {
    type.listen(msg::sceneResize, &lkObjectList::refresh);
    type.state("OBJSUpdate").onUpdate(&lkObjectList::OBJSUpdate_onUpdate);
}

lkObjectList* lkObjectList::instance() { return liveSingleton<lkObjectList>(); }

void lkObjectList::onCreate() {
    _objectlist->setup("0", {.font = "_typewriter",
                             .width = 200,
                             .color = 0xFFFFFF,
                             .extras = {{"autoSize", "left"},
                                        {"height", 768},
                                        {"wordWrap", false},
                                        {"background", true},
                                        {"backgroundColor", 0x000000},
                                        {"alpha", 0.8},
                                        {"multiline", true},
                                        {"selectable", false},
                                        {"pointerEnabled", false}}});
    _objectlist->attach(lk::scene().addLayer("OBJS", 100000.3).center());
    refresh();
    start("OBJSUpdate");
}

void lkObjectList::OBJSUpdate_onUpdate() {
    // An unchanged census is not set again, which would have it drawn again.
    const std::string census = lkFactory::that().reportString();
    if (census != _objectlist->text()) _objectlist->setText(census);
    refresh();
}

void lkObjectList::refresh() {
    _objectlist->setPosition(-lk::stage().size().width / 2, -lk::stage().size().height / 2);
}

} // namespace lumenkit
