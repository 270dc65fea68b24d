/*
 * Checks number formatting, ranking and modes against tables of cases, and that two GUIDs made one
 * after the other differ.
 */
#include "lumenkit/utils/GUID.h"
#include "lumenkit/utils/lkNumbers.h"
#include "support/AppFixture.h"

namespace lumenkit {

TEST(Numbers, FormatRoundsUpButNotForNoise) {
    // Rounding goes away from zero, so -12.5 gives -13, but 300 * 1.1 is only a hair over 330 in
    // binary and stays 330.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {100, "100"}, {999.2, "1,000"},   {1000000, "1,000,000"}, {-123456, "-123,456"},
        {-12.5, "-13"}, {-0.5, "-1"}, {300 * 1.1, "330"}, {330.01, "331"},        {-1e-12, "0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(lkNumbers::formatNumber(number), text);
}

TEST(Numbers, Ranking) {
    for (const char* text : {"0th", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "102nd", "111th", "112th",
                             "113th", "121st", "1012th"}) {
        // stoi stops at the first letter, so "112th" gives 112 and each text serves as both input
        // and answer.
        EXPECT_EQ(lkNumbers::ranking(std::stoi(text)), text);
    }
}

TEST(Numbers, ModesComeInTextOrder) {
    using Ints = std::vector<int>;
    // Values that tie are ordered as text, so 10 comes before 9.
    std::pair<Ints, Ints> cases[] = {{{3, 1, 3, 2, 1}, {1, 3}}, {{9, 10, 9, 10}, {10, 9}}, {{1, 2, 2}, {2}}, {{}, {}}};
    for (auto& [list, modes] : cases) EXPECT_EQ(lkNumbers::modeOf(list), modes);
}

using GUIDTest = support::AppFixture;

TEST_F(GUIDTest, DiffersWithinOneMillisecond) {
    const std::string id = GUID::create();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(GUID::create(), id);
}

} // namespace lumenkit
