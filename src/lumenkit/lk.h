#pragma once

#include "lumenkit/core/Bus.h"
#include "lumenkit/core/Chance.h"
#include "lumenkit/core/GlobalBag.h"
#include "lumenkit/core/PerApp.h"
#include "lumenkit/core/lkCreator.h"

namespace host {
class Host;
class Stage;
} // namespace host

namespace lumenkit {

class lkApp;
class lkAssetLoader;
class lkBaseUser;
class lkFlow;
class lkGpuScene;
class lkPlatform;
class lkScene;

/// What every part of the app reaches without holding a reference.
namespace lk {

/// The root of the ownership tree.
lkCreator& creator();
template <class T>
T& create() {
    return creator().create<T>();
}
/// The live object of a singleton class, which the root creates if there is none.
template <std::derived_from<ISingleton> T>
T& singleton() {
    return create<T>();
}

lkApp& app();
lkPlatform& platform();
lkFlow& flow();
lkScene& scene();
/// Null, with a log line, before the GPU plug-in has made the scene.
lkGpuScene* gpuScene();
lkBaseUser& user();
lkAssetLoader& load();
GlobalBag& globals();
host::Stage& stage();
/// The build settings.
const Record& settings();

/// Milliseconds since the app started.
double elapsedMs();
/// Milliseconds since the Unix epoch.
double wallMs();

template <class T>
void registerType(std::string_view name) {
    lkFactory::that().registerType(name, Class::of<T>());
}
/// Makes a class creatable by the class id "package::Name".
template <class T>
void linkClass(std::string_view package) {
    lkFactory::that().linkClass(package, Class::of<T>());
}
bool isRegistered(std::string_view name);
const Class* stype(std::string_view name);
/// Empties every pool.
void gc();

using lumenkit::shout;

/// Writes the words, joined by blanks, without a class tag.
std::string log(const auto&... words) { return LogSink::that().write({}, {}, {words...}); }
std::string logColor(std::uint32_t color, const auto&... words) {
    return LogSink::that().write({.color = color}, {}, {words...});
}

} // namespace lk
} // namespace lumenkit
