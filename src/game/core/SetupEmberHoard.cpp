#include "game/core/SetupEmberHoard.h"

#include "game/core/FloxLogic.h"
#include "game/core/Skin.h"
#include "game/flox/FloxPlayer.h"
#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/apprater/lkAppRater.h"
#include "lumenkit/plugins/autoupdate/lkAutoUpdate.h"
#include "lumenkit/plugins/chartboost/lkChartBoostPlugin.h"
#include "lumenkit/plugins/console/lkConsolePlugin.h"
#include "lumenkit/plugins/deviceid/lkDeviceID.h"
#include "lumenkit/plugins/facebook/lkFacebookPlugin.h"
#include "lumenkit/plugins/flox/lkFloxPlugin.h"
#include "lumenkit/plugins/flurry/lkFlurryPlugin.h"
#include "lumenkit/plugins/gpu/lkGpuPlugin.h"
#include "lumenkit/plugins/localpush/lkLocalPushPlugin.h"
#include "lumenkit/plugins/netstat/lkNetworkStatus.h"
#include "lumenkit/plugins/nv/lkSnaglet.h"

namespace game {
namespace {

bool buildsCake() { return setting("skin") == Globals::SKIN_CAKE; }

/// To the backend each skin is a game of its own; otherwise the two would share their scores.
void loadBackend(const lkApp& app) {
    const std::string build = std::string(app.STAGING() ? "Staging" : "Production") + (buildsCake() ? "Cake" : "");
    lkApp::loadPlugin<lkFloxPlugin>(setting("backendGameId" + build), setting("backendGameKey" + build),
                                    lkFloxPlugin::playerClass<FloxPlayer>);
}

/// Ads, analytics and the rating prompt exist only on phones.
void loadStoreServices(const lkApp& app) {
    const bool ios = lk::platform().supports("ios");
    if (!ios && !lk::platform().supports("android")) return;

    const std::string system = ios ? "Ios" : "Android";
    lkApp::loadPlugin<lkChartBoostPlugin>(setting("adAppId" + system), setting("adAppSignature" + system));
    if (app.PRODUCTION()) lkApp::loadPlugin<lkFlurryPlugin>(setting("analyticsKey" + system));
    lkApp::loadPlugin<lkAppRater>(ios ? "iOS" : "Android", ios ? "" : setting("androidPackagePrefix") + app.bundleid());
}

/// The stage shows where no picture is, as in the gaps that a tall screen leaves between the play screen's parts.
constexpr std::uint32_t dragonStageColor = 0x17222C;

std::string buildTag(const lkApp& app) { return (app.QA() ? "qa-" : app.STAGING() ? "staging-" : "") + app.version(); }

} // namespace

void SetupEmberHoard::onCreate() {
    lkApp& app = lk::app();
    app.setQA(lk::settings().get("qa").flag());
    app.setStaging(lk::settings().get("staging").flag());

    lkApp::loadPlugin<lkConsolePlugin>();
    lkApp::loadPlugin<lkGpuPlugin>(app.DEBUG());
    lkApp::loadPlugin<lkNetworkStatus>();
    lkApp::loadPlugin<lkDeviceID>();
    if (app.STAGING() && !app.QA()) lkApp::loadPlugin<lkAutoUpdate>(setting("buildsListUrl"));
    // It has to be listening when the backend's session first shouts.
    create<FloxLogic>();
    loadBackend(app);
    loadStoreServices(app);
    Snaglet::BUILD_TAG() = buildTag(app);
    lkApp::loadPlugin<lkSnaglet>(setting("reportKey"));
    lkApp::loadPlugin<lkFacebookPlugin>(setting("facebookAppId"), app.DEBUG());
    lkApp::loadPlugin<lkLocalPushPlugin>();

    globals().setGameSkin(buildsCake() ? Globals::SKIN_CAKE : Globals::SKIN_DRAGON);
    host::Host::current().gpu().setClearColor(buildsCake() ? Skin::BEIGE_TEXT_COLOR : dragonStageColor);
}

} // namespace game
