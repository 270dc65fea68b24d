#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/scripts/SetupNewGameState.h"
#include "support/BoardPicture.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using support::codesOf;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelSetup : public support::GameFixture {
protected:
    /// The markup stands before that of a sound level, and so takes the place of the same elements there.
    static std::string levelWith(std::string_view markup) {
        return fmt::format(R"({}<grid_layout rows="8" cols="8"/><tile_types>0,1,2</tile_types><scores>1,2,3</scores>
            <objectives type="list" moves="4" shown="1"><objective type="health" amount="3"/></objectives>)",
                           markup);
    }
    static GameState build(std::string_view markup) {
        return SetupNewGameState::fromLevel(Xml::parse(fmt::format(R"(<level id="7">{}</level>)", levelWith(markup))));
    }
};

TEST_F(LevelSetup, EveryShippedLevelCanBeBuilt) {
    startLevel("2");
    ASSERT_EQ(data().levelXMLs().size(), 96U);
    for (const auto& [id, level] : data().levelXMLs()) EXPECT_NO_THROW(SetupNewGameState::fromLevel(level)) << id;
}

TEST_F(LevelSetup, ALayoutIsNamedDrawnOrSized) {
    startLevel("2");
    EXPECT_EQ(build(R"(<grid_layout id="3x3" rows="5" cols="5"><row>1</row></grid_layout>)").grid, IntGrid(3, 3, 1));
    EXPECT_EQ(build(R"(<grid_layout rows="5" cols="5"><row>1, 0,7</row><row>0,1,1</row></grid_layout>)").grid,
              codesOf({"101", "011"}));
    EXPECT_EQ(build(R"(<grid_layout rows="3" cols="4"/>)").grid, IntGrid(4, 3, 1));
}

TEST_F(LevelSetup, ChunksAreShuffledButNeverMixed) {
    startLevel("2");
    std::set<std::string> orders;
    for (int i = 0; i < 60; ++i) {
        const GameState state = build(R"(<objectives type="chunk_deck" shown="1">
            <chunk><objective type="health" amount="1"/><objective type="health" amount="2"/></chunk>
            <chunk><objective type="health" amount="3"/><objective type="shield" amount="4"/></chunk></objectives>)");
        std::string order;
        for (const auto& goal : state.objectives) order += std::to_string(goal->amount);
        orders.insert(order);
    }
    EXPECT_THAT(orders, ElementsAre("1234", "1243", "2134", "2143"));
}

TEST_F(LevelSetup, ALevelThatCannotBePlayedSaysWhy) {
    startLevel("2");
    const std::pair<const char*, const char*> cases[] = {
        {"<grid_layout/>", "no cells"},
        {"<grid_layout><row>0,0</row></grid_layout>", "no cells"},
        {R"(<grid_layout rows="-3" cols="-3"/>)", "no cells"},
        {R"(<grid_layout id="moat"/>)", R"(layout "moat" is unknown)"},
        {"<grid_layout><row>1,1</row><row>1</row></grid_layout>", "ragged rows: row 2"},
        {R"(<grid_layout rows="2000000000" cols="70000"/>)", "too large"},
        {"<tile_types>1,1</tile_types>", "fewer than two colours"},
        {"<tile_types>0,1</tile_types>", "never come to rest"},
        {"<tile_types>0,1,11</tile_types>", "colour 11 is unknown"},
        {R"(<objectives type="list" shown="1"><objective type="health" amount="2000000000"/></objectives>)",
         "amount 2000000000 is too large"},
        {"<scores>1,nan,3</scores>", R"("nan" in its scores)"},
        {"<scores/>", "three star scores"},
        {R"(<objectives type="list" shown="1"/>)", "no goals"},
        {R"(<objectives type="pile" shown="1"><objective type="health"/></objectives>)", R"("pile" is unknown)"},
        {R"(<objectives type="list"><objective type="health"/></objectives>)", "none of its goals is shown"},
        {R"(<objectives type="list" shown="1"><objective type="boss"/></objectives>)", R"("boss" is unknown)"},
    };
    for (const auto& [markup, reason] : cases) {
        EXPECT_THAT([markup = markup] { build(markup); },
                    testing::ThrowsMessage<LevelError>(AllOf(HasSubstr("Level 7"), HasSubstr(reason))));
    }
}

TEST_F(LevelSetup, ABadLevelCostsNoHeartAndDoesNotStopTheOthers) {
    replaceLevelTwo(levelWith("<grid_layout/>"));
    options.launch.parameters["level"] = "2";
    launch();
    awaitText("Level 2 cannot be played: its board has no cells.");
    EXPECT_THAT(game().takeErrors(), ElementsAre(HasSubstr("Level 2")));
    EXPECT_NE(drive::currentScreen(), "GameScreen");
    EXPECT_EQ(drive::hearts(), 5);
    startLevel("3");
}

} // namespace
} // namespace game
