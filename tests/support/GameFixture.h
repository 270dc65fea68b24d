#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Player.h"
#include "lumenkit/core/lkFlow.h"
#include "lumenkit/lk.h"
#include "lumenkit/lkScreen.h"
#include "support/TempDir.h"

namespace support {

/// The real game on the headless host, with a data folder that lasts for the test. An error line that a test does not
/// take from the session fails it.
class GameFixture : public testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// Quits the game if it runs, and starts it with `options` on the same stores.
    void launch();
    void quit();
    /// Launches straight into a level, and runs until its board waits for the first drag.
    void startLevel(std::string_view id);
    /// Launches, and goes by way of the title screen's Play to the map.
    void startOnMap();

    /// Gives the game an app folder of its own, in which this file differs from the shipped one.
    void replaceAppFile(const std::filesystem::path& name, std::string_view content);
    /// Puts this markup inside the first map's level "2".
    void replaceLevelTwo(std::string_view markup);
    void removeAppFile(const std::filesystem::path& name);

    drive::Session& game() { return _session.value(); }
    /// Throws off the play screen.
    static drive::Play play() { return drive::play().value(); }

    // These throw when it does not happen in good time, which ends the test with the reason.
    void tap(std::string_view actionOrOwner);
    void awaitScreen(std::string_view className);
    void awaitText(std::string_view part);

    void pressBack();
    /// Whether some text on screen contains this.
    static bool showsText(std::string_view part);
    /// The objects of that class on the current screen, each before those it created.
    template <class T>
    static std::vector<T*> onScreen(const lumenkit::lkCreator& root = *lumenkit::lk::flow().currentScreen()) {
        std::vector<T*> found;
        for (lumenkit::lkCreation* object : root.createdObjects()) {
            if (auto* wanted = dynamic_cast<T*>(object)) found.push_back(wanted);
            std::ranges::copy(onScreen<T>(*object), std::back_inserter(found));
        }
        return found;
    }

    host::HeadlessOptions options;

private:
    void require(bool happened, std::string_view what);

    TempDir _folder;
    std::optional<drive::Session> _session;
};

/// For a test that runs in both skins: `INSTANTIATE_TEST_SUITE_P(Skins, MyTest, support::bothSkins)`.
class SkinFixture : public GameFixture, public testing::WithParamInterface<const char*> {
protected:
    SkinFixture() { options.launch.settings["skin"] = GetParam(); }
};

inline const auto bothSkins = testing::Values("dragon", "cake");

} // namespace support
