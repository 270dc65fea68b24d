/*
 * Runs a headless host several times over on one temporary folder, so a test can end a run, boot
 * once more and find what was saved.
 */
#pragma once

#include <optional>

#include "host/headless/HeadlessHost.h"
#include "host/services/Services.h"
#include "host/services/SocialNetwork.h"
#include "support/Dialogs.h"
#include "support/LocalServices.h"

/// A device whose stores outlive each run of its host.
class Phone {
public:
    host::HeadlessHost& boot(const host::Record& settings, bool waitsForWork = true) {
        // References got from host(), stage() or social() before a boot are dead after it.
        shutDown();
        _host.emplace(
            host::HeadlessOptions{.launch = {.settings = settings, .appDir = _folder.path(), .dataDir = _folder.path()},
                                  .waitsForWork = waitsForWork});
        social().init("app");
        return *_host;
    }

    void shutDown() { _host.reset(); }

    host::HeadlessHost& host() { return *_host; }
    host::Stage& stage() { return _host->stage(); }
    host::Services& services() { return _host->services(); }
    host::SocialNetwork& social() { return services().social(); }

    /// Fills in the dialog if one opens.
    void signIn(const std::string& name) {
        social().authenticate("");
        if (stage().focus()) support::fillInSignIn(stage(), name, support::LocalServices::password);
        _host->runFrames();
    }

private:
    support::TempDir _folder;
    // Declared after the folder, so it is destroyed first and still has its folder while it shuts
    // down.
    std::optional<host::HeadlessHost> _host;
};
