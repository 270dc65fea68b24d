/*
 * Looks up the app-wide objects at the time of each call and keeps none of them here. They come
 * from `perApp`, from singletons under the root creator, from the classes' own `that()`, or from
 * the current host, so the host must be running before its stage, settings or clock are asked for.
 */
#include "lumenkit/lk.h"

#include "host/runtime/Clock.h"
#include "host/runtime/Host.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkAssetLoader.h"
#include "lumenkit/core/lkFlow.h"
#include "lumenkit/lkUser.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit::lk {

lkCreator& creator() { return perApp<lkCreator>(); }

lkApp& app() { return lkApp::that(); }
lkPlatform& platform() { return app().platform(); }
lkFlow& flow() { return singleton<lkFlow>(); }
// Makes the scene if there is none, so it can answer a reference, while `gpuScene` only looks and
// answers a pointer.
lkScene& scene() { return singleton<lkScene>(); }
lkGpuScene* gpuScene() { return lkGpuScene::that(); }
lkBaseUser& user() { return lkBaseUser::that(); }
lkAssetLoader& load() { return singleton<lkAssetLoader>(); }
GlobalBag& globals() { return perApp<GlobalBag>(); }
host::Stage& stage() { return host::Host::current().stage(); }
const Record& settings() { return host::Host::current().settings(); }

double elapsedMs() { return host::Host::current().clock().elapsedMs(); }
double wallMs() { return host::Host::current().clock().wallMs(); }

bool isRegistered(std::string_view name) { return lkFactory::that().isRegistered(name); }
const Class* stype(std::string_view name) { return lkFactory::that().STYPE(name); }
void gc() { lkFactory::that().flushAll(); }

} // namespace lumenkit::lk
