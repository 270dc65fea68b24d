#pragma once

#include "game/User.h"
#include "game/gui/social/ProfilePicture.h"
#include "support/OnlineFixture.h"

namespace support {

/// Ann and her friends, in either skin: `INSTANTIATE_TEST_SUITE_P(Skins, MyTest, support::bothSkins)`.
class SocialFixture : public OnlineFixture, public testing::WithParamInterface<const char*> {
protected:
    using Account = LocalServices::Account;
    using Texts = std::vector<std::string>;

    SocialFixture() {
        host::layOver(options.launch.settings, {{"skin", GetParam()}, {"backendGameIdProductionCake", gameID}});
    }

    /// Starts the game on the player's own device, and goes to the map.
    void openMapAs(const std::string& name, bool signedIn = true) {
        launchOn(name);
        if (signedIn) signIn(name);
        tapWhenReady("mainPlayClicked");
        awaitMap();
    }

    /// Closes the advertisement on the way, if there is one.
    void awaitMap() {
        await([&] {
            if (findText(stage(), "Close")) clickText(stage(), "Close");
            return drive::currentScreen() == "MapScreen";
        });
    }

    /// `tap`, for a host whose loads take real time.
    void tapWhenReady(std::string_view name) {
        await([&] { return drive::Session::findTarget(name).has_value(); });
        tap(name);
    }

    host::Stage& stage() { return game().host().stage(); }

    /// The ids of the players whose own picture is shown.
    static Texts faces() {
        Texts ids;
        for (const auto* picture : onScreen<game::ProfilePicture>()) {
            if (picture->isLoaded()) ids.push_back(picture->facebookID());
        }
        return ids;
    }

    const Account ann = server.signUp("Ann");
};

} // namespace support
