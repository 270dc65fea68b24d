#pragma once

#include <map>
#include <memory>

#include "lumenkit/lkObject.h"

namespace host {
class Container;
}

namespace lumenkit {

/// A singleton with a `bool setup(...)`, which answers true when the plug-in is ready at once. Otherwise the plug-in
/// calls `lkApp::pluginReady` later.
struct IPlugin : ISingleton {};

/// The application: starts the framework, loads the plug-ins, and launches once all are ready. Destroying it frees
/// everything that the framework holds. It needs a host for all its life.
class lkApp {
public:
    static lkApp& that();

    /// Throws if there is one already.
    lkApp();
    lkApp(const lkApp&) = delete;
    lkApp& operator=(const lkApp&) = delete;
    virtual ~lkApp();

    /// The start-up, which a constructor could not run because it calls the hooks.
    void start();

    template <std::derived_from<IPlugin> Plugin>
    static Plugin& loadPlugin(auto&&... args) {
        Plugin& plugin = lk::create<Plugin>();
        that().pluginLoaded(plugin, plugin.setup(std::forward<decltype(args)>(args)...));
        return plugin;
    }
    static void pluginReady(const lkObject& plugin);
    /// By class id, such as "lumenkit.plugins.gpu::lkGpuPlugin".
    static bool isPluginReady(std::string_view classID);
    static bool pluginsReady();

    /// The classic scene's layers hang here.
    host::Container& root() const { return *_root; }
    lkPlatform& platform() const { return *_platform; }
    const std::string& bundleid() const { return _bundleid; }
    const std::string& version() const { return _version; }

    bool DEBUG() const { return _debug; }
    bool VERBOSE() const { return _verbose && _debug; }
    bool STAGING() const { return _staging; }
    bool PRODUCTION() const { return !_staging; }
    bool QA() const { return _qa; }
    void setVerbose(bool verbose) { _verbose = verbose; }
    void setStaging(bool staging) { _staging = staging; }
    void setProduction(bool production) { _staging = !production; }
    void setQA(bool qa) { _qa = qa; }

    /// What `lk::user()` creates when there is no user yet.
    virtual Class userClass() const;

protected:
    /// Registers the platform object of the build; a bare app has none.
    virtual void setupPlatform() {}
    virtual void onSetup() {}
    virtual void onLaunch() {}

    void registerPlatform(const Class& type);
    void describe(std::string bundleid, std::string version);

private:
    void pluginLoaded(const lkObject& plugin, bool ready);
    void launch();
    void setActivated(bool activated);

    std::shared_ptr<host::Container> _root;
    std::vector<host::Connection> _connections;
    std::map<std::string, bool, std::less<>> _plugins;
    Link<lkPlatform> _platform;
    std::string _bundleid;
    std::string _version;
    bool _ready = false, _launched = false, _activated = false;
    bool _debug = false, _verbose = false, _staging = true, _qa = false;
};

/// Reads the bundle id and version from the application descriptor.
class lkMobileApp : public lkApp {
protected:
    void setupPlatform() override;
};

class lkAndroidApp : public lkMobileApp {
protected:
    void setupPlatform() override;
};

} // namespace lumenkit
