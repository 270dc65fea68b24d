#pragma once

#include "game/core/Blob.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"
#include "support/Dialogs.h"
#include "support/GameFixture.h"
#include "support/LocalServices.h"
#include "support/Waiting.h"

namespace support {

/// The real game against the real server. Devices take turns, each with a data folder of its own.
class OnlineFixture : public GameFixture {
protected:
    static constexpr const char* reportKey = "journeyreportkey0001";
    static constexpr const char* gameID = "journey";

    OnlineFixture() {
        host::layOver(options.launch.settings, server.settings());
        host::layOver(options.launch.settings, {{"reportKey", reportKey}, {"backendGameIdProduction", gameID}});
    }
    ~OnlineFixture() override { quit(); }

    /// Starts the game on that device, and runs to the title screen.
    void launchOn(const std::string& device) {
        options.launch.dataDir = _devices.path() / device;
        ++options.seed;
        launch();
        await([] { return drive::currentScreen() == "MainScreen"; });
    }

    /// Runs frames until it holds, however long the answers take in real time.
    void await(const std::function<bool()>& condition) {
        const auto step = [&] {
            game().frames();
            return condition();
        };
        if (!eventually(step)) throw std::runtime_error("waited in vain on " + drive::currentScreen());
    }

    /// Asks to sign in, and answers the dialog if one comes.
    void beginSignIn(const std::string& name) {
        game::facebook()->userRequestLoginFacebook();
        host::Stage& stage = game().host().stage();
        if (findText(stage, "New account")) fillInSignIn(stage, name, LocalServices::password);
    }
    /// The same, and on until the account's record is the current one.
    void signIn(const std::string& name) {
        beginSignIn(name);
        await([] { return !session().player().isGuest(); });
        game().frames(5);
    }

    void leaveAndReturn() {
        game().host().deactivate();
        game().host().activate();
    }

    static lumenkit::lkFloxSession& session() {
        return lumenkit::lk::globals().get<lumenkit::lkFloxSession>("floxSession");
    }

    /// The fields of the account's record, as the server has them.
    host::Value cloudRecord(const LocalServices::Account& account) const { return login(account).get("fields"); }
    /// Uploads high scores, from level 1 on, as another device would: in a list by level number.
    void uploadScores(const LocalServices::Account& account, host::List scores) const {
        scores.insert(scores.begin(), nullptr);
        host::Value player = login(account);
        player.editRecord()["fields"] = host::Record{{"facebookID", account.id}, {"highScores", scores}};
        const std::string path = cloudPath + "/players/" + account.id;
        ASSERT_EQ(server.call("PUT", path, player, player.get("token").text()).status, 200);
    }

    LocalServices server{reportKey};

private:
    host::Value login(const LocalServices::Account& account) const {
        return server.call("POST", cloudPath + "/login", host::Record{{"key", account.id}}, account.token).json;
    }

    static inline const std::string cloudPath = std::string("/cloud/") + gameID;
    TempDir _devices;
};

} // namespace support
