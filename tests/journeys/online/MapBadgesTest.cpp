/*
 * Reads the badges off the map's level nodes and checks that the player and a friend stand at
 * their next level. Each badge is taken as a pair of level and Facebook id, so the whole map can
 * be compared at once, both after signing in and after the friends are refreshed.
 */
#include "game/gui/map/LevelNodeWidget.h"
#include "game/gui/map/MapPlayerPortrait.h"
#include "game/gui/social/ProfilePicture.h"
#include "lumenkit/plugins/flox/Messages.h"
#include "support/OnlineFixture.h"

namespace game {
namespace {

class MapBadges : public support::OnlineFixture {
protected:
    /// The level and the Facebook id of every badge on the map.
    using Badges = std::multimap<std::string, std::string>;

    static Badges badges() {
        Badges found;
        for (lkElement* tagged : lkElement::tagList("level_node_widget")) {
            const auto& node = static_cast<LevelNodeWidget&>(*tagged);
            for (const MapPlayerPortrait* badge : node.creations<MapPlayerPortrait>()) {
                found.emplace(node.levelID(), badge->creations<ProfilePicture>().at(0)->facebookID());
            }
        }
        return found;
    }
};

TEST_F(MapBadges, ShowWhereThePlayerAndTheirFriendsStand) {
    const auto ann = server.signUp("Ann");
    const auto bob = server.signUp("Bob");
    // Scores on levels 1 and 2 put Bob at level 3; Ann has none and stands at level 1.
    uploadScores(bob, {1000, 4000});

    launchOn("phone");
    signIn("Ann");
    tap("mainPlayClicked");
    // Friends load after the map has opened, so the second badge may come later than the first.
    await([] { return badges().size() == 2; });
    const Badges expected{{"1", ann.id}, {"3", bob.id}};
    EXPECT_EQ(badges(), expected);
    // Shown at two fifths, in the node's bottom right corner.
    for (lkElement* tagged : lkElement::tagList("level_node_widget")) {
        auto& node = static_cast<LevelNodeWidget&>(*tagged);
        for (MapPlayerPortrait* badge : node.creations<MapPlayerPortrait>()) {
            EXPECT_DOUBLE_EQ(badge->transformScale(), 0.4);
            EXPECT_DOUBLE_EQ(badge->transformX(), node.frame().width() - 40);
            EXPECT_DOUBLE_EQ(badge->transformY(), node.frame().height() - 60.8);
        }
    }

    // A refresh must replace the badges; if it added to them, the comparison would find each one
    // twice.
    shout(msg::floxFriendsRefreshed);
    EXPECT_EQ(badges(), expected);
}

} // namespace
} // namespace game
