/*
 * Builds the in-app console: its layers, the command registry, the log and the taps that open and
 * close it. Messages and tap actions lead to the same open and close handlers. The order in setup
 * matters, as the layer must exist before the attach and the registry before commands are added.
 */
#include "lumenkit/plugins/console/lkConsolePlugin.h"

#include "lumenkit/plugins/console/ConsoleLayers.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/console/lkObjectList.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

namespace {

std::string debugCommand(const Record& parameters) {
    if (parameters.get("option").text() != "objects")
        return "\tINVALID PARAMETER: options are: 'objects', 'fps', 'memory', and 'stats'";
    // The list's existence is the switch: one "debug objects" creates it, the next releases it.
    if (lkObjectList* list = lkObjectList::instance()) {
        list->release();
        return "\t[class lkObjectList] destroyed";
    }
    lk::create<lkObjectList>();
    return "\t[class lkObjectList] created";
}

} // namespace

void lkConsolePlugin::declare(Type<lkConsolePlugin>& type) {
    type.listen(msg::sceneResize, &lkConsolePlugin::sceneResize);
    type.listen(msg::activateApp, &lkConsolePlugin::activateApp);
    type.listen(msg::openConsole, &lkConsolePlugin::openConsole);
    type.listen(msg::closeConsole, &lkConsolePlugin::closeConsole);
    type.action("openConsoleTap", &lkConsolePlugin::openConsole);
    type.action("closeConsoleTap", &lkConsolePlugin::closeConsole);
}

bool lkConsolePlugin::setup() {
    lk::scene().addLayer(debugLayer, 100000.4).enableInput();
    // Only 0.1 below the first, so no layer with a whole number fits between them.
    lk::scene().addLayer(debugBackLayer, 100000.3);
    transform().attach(debugLayer);
    // Created explicitly so that instance() finds it live and need not ask whether this plug-in is
    // ready.
    create<lkCommandManager>();
    _console = create<lkLog>();
    _console->setup();
    // Each digit is one tap, counted in fingers.
    _openConsoleTap->setup("1412");
    _closeConsoleTap->setup("5");
    lkCommandManager::registerFunction("debug", debugCommand)
        ->addParameter("option", ParameterType::text)
        .addMan("Toggles various debug features on and off.");
    return true;
}

} // namespace lumenkit
