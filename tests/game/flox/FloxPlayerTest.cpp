/*
 * Checks how a stashed player record is folded into another, and that a save conflict leaves the
 * stash as it was. A case builds two players of one field from JSON, stashes one, merges it into
 * the other and compares the resulting JSON text, so the order of keys counts too.
 */
#include "game/flox/FloxPlayer.h"
#include "host/runtime/Json.h"
#include "support/AppFixture.h"

namespace game {
namespace {

using FloxPlayerTest = support::AppFixture;

FloxPlayer playerWith(std::string_view field, std::string_view json) {
    FloxPlayer player;
    player.set(field, host::parseJson(json).value());
    return player;
}

TEST_F(FloxPlayerTest, AMergeCarriesEveryGainAndLowersNothing) {
    // Scores merge by position, position 0 being null: 5 against 3 at level 1 gives 5. In the
    // third case the text "9", level 10000 and key x count for nothing, and the held "x" yields to
    // 1. Ratings rank ready, offered, declined, and the higher one stays from either side.
    const struct {
        const char *field, *stashed, *held, *merged;
    } cases[] = {
        {"highScores", "[null,5,1,null,0]", "[null,3,2,4]", "[null,5,2,4,0]"},
        // Records kept by level id, as some earlier builds wrote them, merge by the same levels.
        {"highScores", R"({"1":5,"2":1,"4":0})", R"({"1":3,"2":2,"3":4})", "[null,5,2,4,0]"},
        {"highScores", R"({"1":"9","2":1,"10000":7,"x":8})", R"([null,3,"x"])", "[null,3,1]"},
        {"purchases", R"({"a":true,"c":null})", R"({"b":true})", R"({"b":true,"a":true})"},
        {"consumablesReceived", R"({"a":3,"b":1,"c":0})", R"({"a":2,"b":2})", R"({"a":3,"b":2,"c":0})"},
        {"consumablesUsed", R"({"a":3,"b":1})", R"({"a":2,"b":2})", R"({"a":3,"b":2})"},
        {"rating", R"({"a":"ready","b":"declined","c":"offered","d":"ready"})",
         R"({"a":"offered","b":"offered","c":"ready"})", R"({"a":"offered","b":"declined","c":"offered","d":"ready"})"},
        {"rating", R"({"a":"declined","b":"offered"})", R"({"a":"other","b":"declined"})",
         R"({"a":"other","b":"declined"})"},
        {"facebookID", R"("1")", R"("")", R"("")"},
    };
    for (const auto& [field, stashed, held, merged] : cases) {
        FloxPlayer record = playerWith(field, held);
        FloxPlayerUtils::stash(playerWith(field, stashed));
        FloxPlayerUtils::merge(record);
        EXPECT_EQ(host::toJson(record.get(field)), merged) << field;
    }
}

TEST_F(FloxPlayerTest, AConflictLeavesTheStashAlone) {
    FloxPlayerUtils::stash(playerWith("highScores", R"({"1":1})"));
    FloxPlayer cloudVersion, record;
    // The conflict writes its 2 into cloudVersion alone, so the merge below still finds the
    // stashed 1.
    playerWith("highScores", R"({"1":2})").onConflict(cloudVersion);
    FloxPlayerUtils::merge(record);
    EXPECT_EQ(cloudVersion.highScore("1"), 2);
    EXPECT_EQ(record.highScore("1"), 1);
}

} // namespace
} // namespace game
