/*
 * Opens the settings popup in both skins and checks its switches, how it blocks input while it
 * comes and goes, and the support mail it composes. Taps go through the real buttons, and the
 * results are read from the saved player data, the sounds played and a listener that catches the
 * outgoing mail.
 */
#include "game/core/Blob.h"
#include "lumenkit/plugins/facebook/Messages.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::StartsWith;

class Settings : public support::SkinFixture {
protected:
    void openOnMap() {
        startOnMap();
        tap("settingsButtonClicked");
        // Gives the popup time to slide in, then drops the opening sounds so that a test hears
        // only its own taps.
        game().seconds(0.6);
        game().takeSounds();
    }
};

INSTANTIATE_TEST_SUITE_P(Skins, Settings, support::bothSkins);

TEST_P(Settings, theSwitchesAreSavedAtOnce) {
    openOnMap();
    tap("musicClick");
    EXPECT_THAT(game().takeSounds(), Contains("notificationToggle"));
    // Switching the music off must leave the sound effects alone.
    EXPECT_TRUE(blob().soundEffects());
    tap("soundClick");

    startLevel("2");
    EXPECT_FALSE(blob().music());
    EXPECT_FALSE(blob().soundEffects());
    tap("settingsButtonClicked");
    tap("soundClick");
    EXPECT_TRUE(blob().soundEffects());
    // Inside a level the popup has the switches but no contact button.
    EXPECT_FALSE(showsText("Contact Us"));
}

TEST_P(Settings, thePopupHoldsTheInputUntilItHasGone) {
    startOnMap();
    // Lets the map settle, since the object count taken next is the baseline for the leak check at
    // the end.
    game().seconds(3);
    const int objects = game().objects();
    const Point gear = game().findTarget("settingsButtonClicked").value().area.center();
    game().tap(gear);
    EXPECT_THAT(game().takeSounds(), IsSupersetOf({"buttonClick", "popupAppear", "pieceSwapPosition"}));

    // The back key closes it even while it is still sliding in, and only once.
    game().tap(gear);
    pressBack();
    pressBack();
    game().tap(gear);
    // Exactly one sound for two taps on the gear and two back presses: the closing slide. Anything
    // else that got through would add its own.
    EXPECT_THAT(game().takeSounds(), ElementsAre("pieceSwapPosition"));

    game().seconds(0.5);
    EXPECT_FALSE(showsText("Sound Effects"));
    EXPECT_TRUE(game().findTarget("settingsButtonClicked"));
    EXPECT_LE(game().objects(), objects + 2) << "only the popup's two scripts may stay";
}

// Stands in for the mail service and keeps the last mail, its parts joined by bars.
class Mailbox final : public lkObject, public IListener {
public:
    static void declare(Type<Mailbox>& type) { type.listen(msg::sendEmail, &Mailbox::sendEmail); }

    std::string mail;

private:
    void sendEmail(std::string_view subject, std::string_view to, std::string_view body) {
        mail = fmt::format("{}|{}|{}", subject, to, body);
    }
};

TEST_P(Settings, supportGetsThePlayersData) {
    // Must be set before openOnMap, which starts the game.
    options.launch.settings["supportEmail"] = "help@example.invalid";
    openOnMap();
    // Touching with five, two and then three fingers brings up the player's ids and the version.
    for (const int fingers : {5, 2, 3}) game().fingers(fingers);
    game().frames(2);
    EXPECT_THAT(drive::texts(),
                IsSupersetOf({StartsWith("flox id: "), StartsWith("facebook id: "), StartsWith("version: 1")}));

    tap("privacyClicked");
    const Mailbox& mailbox = lk::create<Mailbox>();
    tap("contactButtonClicked");
    // The pattern must match the whole mail: a flox id is required, the facebook line is empty,
    // and the game's name depends on the skin.
    EXPECT_THAT(mailbox.mail,
                MatchesRegex(fmt::format("Please Help Me!\\|help@example.invalid\\|game: {}\nflox: [^\n]+\nfacebook: \n"
                                         "version: [0-9.]+\n\nIssue Report: \n",
                                         isCakeSkin() ? "Sugarloft" : "Ember Hoard")));
}

} // namespace
} // namespace game
