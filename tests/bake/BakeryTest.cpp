/*
 * Runs whole bakes in a temporary folder and looks at what lands in the app folder: pictures,
 * atlas and font descriptions, copied files and error texts. The fixture writes the pipeline and
 * library that the sources refer to; each test adds its art, bakes, and reads the results back.
 * The last test leaves the fixture aside and puts the cache alone under failure and under several
 * threads.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/XmlFile.h"
#include "bake/art/Image.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

class BakeryTest : public testing::Test {
protected:
    BakeryTest() {
        dir.write("assets/textures/pipeline.xml", R"(<pipeline><size type="sd" suffix="-sd"/>
            <platform id="dev-skin"><path>./pictures/</path><size type="sd"/></platform></pipeline>)");
        dir.write("assets/textures/library-skin.xml",
                  R"(<library><atlas id="ui" path="ui0"/><font id="Score" path="fonts/Score"/></library>)");
    }

    void art(const std::string& name, const std::string& content) {
        dir.write("assets/art/skin/" + name, "<art>" + content + "</art>");
    }

    // Each call opens a new Cache on the same folder, so whatever one bake hands to the next
    // within a test has gone through the disk.
    BakeReport bake() {
        return bakeAll({dir.path() / "assets", app, dir.path() / "sheets"}, Cache(dir.path() / "cache"));
    }
    Image picture(const std::string& name) { return Image::load(app / "pictures" / (name + "-sd.png")); }

    support::TempDir dir;
    // Built from dir, so it has to be declared after it.
    fs::path app = dir.path() / "app";
};

// Cuts each frame out of the page, puts it back at its offset in an empty picture, and compares
// that with the rectangle drawn by hand.
TEST_F(BakeryTest, AnAtlasGivesBackEveryFrameWhereItWasDrawn) {
    art("boxes.svg", R"(
        <palette name="hues"><variant name="red" ink="#f00"/><variant name="blue" ink="#00f"/></palette>
        <picture name="box_${variant}" atlas="ui" width="90" height="80" palette="hues" frames="12">
          <rect x="${frame}" y="20" width="${10 + 5 * frame}" height="${60 - 4 * frame}" fill="${ink}"/>
        </picture>)");
    ASSERT_THAT(bake().errors, IsEmpty());

    const Image page = picture("ui0");
    const XmlFile atlas(app / "pictures/ui0-sd.xml");
    // Two variants of twelve frames: 0 to 11 are red, 12 to 23 blue, so 14 is box_blue_02.
    for (int i = 0; i < 24; ++i) {
        const int frame = i % 12;
        const std::string name = fmt::format("box_{}_{:02}", i < 12 ? "red" : "blue", frame);
        const auto entry = atlas.root().find_child_by_attribute("SubTexture", "name", name.c_str());
        const auto number = [&](const char* attribute) { return entry.attribute(attribute).as_int(); };
        ASSERT_TRUE(entry) << name;
        // The rectangle is 10 + 5 * frame wide, which leaves two pixels of slack for the trimming.
        EXPECT_LE(number("width"), 12 + 5 * frame) << name << " is not trimmed";

        Image restored(number("frameWidth"), number("frameHeight"));
        // The frame offsets count from the cut to the full picture, so they are negated to find
        // where the cut belongs.
        restored.paste(page.cropped({number("x"), number("y"), number("width"), number("height")}), -number("frameX"),
                       -number("frameY"));
        Image expected(90, 80);
        // The last row follows from the top at 20 and the height of 60 - 4 * frame. Frame 2 fills
        // rows 20 to 71, from column 2, 20 pixels wide.
        for (int y = 20; y < 80 - 4 * frame; ++y)
            std::fill_n(&expected.at(frame, y), 10 + 5 * frame, i < 12 ? red : blue);
        EXPECT_TRUE(restored == expected) << name;
        // In frame 0 the rectangle touches the left edge of the picture, so the pixel just outside
        // the cut must repeat its colour.
        if (frame == 0) {
            EXPECT_EQ(page.at(number("x") - 1, number("y") + 5), expected.at(0, 30)) << name << " is not extruded";
        }
    }
}

// The part is used twice, each time with its own gradient under the same id. If the ids met, both
// uses would show one colour.
TEST_F(BakeryTest, PartsKeepTheirIdsApartAndRepeatTexturesWrap) {
    art("tile.svg", R"svg(
        <part name="Patch" ink="#f00">
          <linearGradient id="paint"><stop stop-color="${ink}"/></linearGradient>
          <g fill="url(#paint)"><slot/></g>
        </part>
        <picture name="tile" width="20" height="10" wrap="x">
          <let ink="#0f0"/>
          <Patch><rect x="5" width="5" height="5"/><rect x="5" y="5" width="5" height="5" fill="${ink}"/></Patch>
          <if test="${width > 20}"><rect width="20" height="10"/></if>
          <else><Patch ink="#00f" transform="translate(18 0)"><rect width="4" height="10"/></Patch></else>
        </picture>)svg");
    ASSERT_THAT(bake().errors, IsEmpty());

    const Image tile = picture("tile");
    // The first rectangle has no fill of its own and takes the part's gradient, with the part's
    // default ink.
    EXPECT_EQ(tile.at(7, 2), red);
    // What is put into the slot sees the ink of the picture, not that of the part.
    EXPECT_EQ(tile.at(7, 7), (Pixel{0, 255, 0, 255}));
    // A width of 20 is not above 20, so the else branch draws. Its patch covers columns 18 to 21,
    // and the last two wrap round to 0 and 1; column 3 stays empty.
    EXPECT_EQ(tile.at(19, 2), blue);
    EXPECT_EQ(tile.at(1, 2), blue);
    EXPECT_EQ(tile.at(3, 2), Pixel{});
}

TEST_F(BakeryTest, AFontStandsItsLettersOnTheBaselineAndKernsThem) {
    art("font.svg",
        R"(<font name="Score" face="DejaVu Sans" size="40" chars="AVé"><path d="${glyph}" fill="#fff"/></font>)");
    ASSERT_THAT(bake().errors, IsEmpty());

    const XmlFile font(app / "pictures/fonts/Score-sd.fnt");
    const auto glyph = [&](const char* id) { return font.root().child("chars").find_child_by_attribute("id", id); };
    // The bottom of the A, which has no descender, must meet the baseline within a pixel of
    // rounding.
    EXPECT_NEAR(glyph("65").attribute("yoffset").as_int() + glyph("65").attribute("height").as_int(),
                font.root().child("common").attribute("base").as_int(), 1);
    // 233 is é, two bytes in the UTF-8 source, which must arrive as one letter.
    EXPECT_GT(glyph("233").attribute("width").as_int(), 10);
    // The space is not among the chars of the font, yet it must be there with an advance.
    EXPECT_GT(glyph("32").attribute("xadvance").as_int(), 5);
    // 86 is V; a negative amount draws it closer to the letter before.
    const auto pair = font.root().child("kernings").find_child_by_attribute("second", "86");
    EXPECT_LT(pair.attribute("amount").as_int(), 0);
}

// Takes one set of sources through four bakes, each building on the output and the cache of the
// one before, so the order of the steps matters.
TEST_F(BakeryTest, RedoesOnlyWhatChangedAndClearsAwayWhatIsGone) {
    art("colors.svg", R"(<let ink="#f00"/>)");
    art("a.svg",
        R"(<import file="colors.svg"/><picture name="a" width="1" height="1"><rect width="1" height="1" fill="${ink}"/></picture>)");
    art("b.svg", R"(<picture name="b" width="1" height="1"/>)");
    dir.write("assets/en/words.xml", "<words/>");
    dir.write("app/notes.txt", "not ours");
    // Counts the two pictures only: colors.svg draws none, and words.xml is copied without being
    // counted.
    EXPECT_EQ(bake().baked.size(), 2U);
    EXPECT_EQ(readFile(app / "en/words.xml"), "<words/>");
    EXPECT_THAT(bake().baked, IsEmpty());

    art("colors.svg", R"(<let ink="#00f"/>)");
    // Only a.svg imports the changed file, so b is left alone.
    EXPECT_THAT(bake().baked, ElementsAre("skin/a"));
    EXPECT_EQ(picture("a").at(0, 0), blue);

    art("colors.svg", R"(<let ink="#f00"/>)");
    art("b.svg", "");
    // The red picture is still in the cache from the first bake, so it comes back without being
    // baked again.
    EXPECT_THAT(bake().baked, IsEmpty());
    EXPECT_EQ(picture("a").at(0, 0), red);
    // Its source no longer draws a picture, so the output goes, while the file that the bake did
    // not make stays.
    EXPECT_FALSE(fs::exists(app / "pictures/b-sd.png"));
    EXPECT_TRUE(fs::exists(app / "notes.txt"));
}

TEST_F(BakeryTest, NamesTheFileAndLineOfABadSource) {
    art("parts.svg", "\n\n<part name='Bad'><g x='${typo}'/></part><part name='Loop'><Loop/></part>");
    const auto inPicture = [](const std::string& body) {
        return "<import file='parts.svg'/><picture name='a' width='9' height='9'>\n" + body + "</picture>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {inPicture("<g></a>"), "a.svg:2: error: Start-end tags mismatch"},
        {inPicture("<Bad/>"), "parts.svg:3: error: unknown variable 'typo'"},
        {inPicture("<Bad size='1'/>"), "a.svg:2: error: <Bad> has no argument 'size'"},
        {inPicture("<Loop/>"), "parts.svg:3: error: <Loop> uses itself"},
        {inPicture("<else/>"), "a.svg:2: error: <else> must follow"},
        {"\n<import file='gone.svg'/>", "a.svg:2: error: cannot read"},
        {"\n<picture name='a' width='0' height='9'/>", "a.svg:2: error: width must be"},
        {"\n<picture name='a' atlas='iu' width='9' height='9'/>", "a.svg:2: error: library-skin.xml has no atlas 'iu'"},
        {"\n<picture name='a' atlas='ui' width='2048' height='1' trim='false'/>",
         "a.svg:2: error: the atlas 'ui' does not fit"},
        {"<for i='${[1, 2]}'>\n<picture name='a' atlas='ui' width='9' height='9'/></for>",
         "a.svg:2: error: the atlas already has"},
    };
    for (const auto& [source, expected] : cases) {
        art("a.svg", source);
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(expected))) << source;
    }
    // After all these failed bakes not even the app folder may exist.
    EXPECT_FALSE(fs::exists(app));
}

TEST(Cache, MakesAnEntryOnceForAllWhoAskAndKeepsNothingOfAFailure) {
    const support::TempDir dir;
    const Digest key = Digest().add("key");
    const auto failHalfway = [](const fs::path& folder) {
        writeFile(folder / "half", "");
        throw std::runtime_error("failed");
    };
    // Leaves a file behind in the folder before it fails. Were that kept, the fetches below would
    // find it instead of exactly 50 files.
    EXPECT_THROW(Cache(dir.path()).fetch(key, failHalfway), std::runtime_error);

    std::atomic<int> made = 0;
    const auto fill = [&](const fs::path& folder) {
        ++made;
        for (int i = 0; i < 50; ++i) writeFile(folder / std::to_string(i), "");
    };
    std::vector<std::jthread> askers;
    // Every thread opens its own Cache, so making the entry once can't depend on the state of a
    // single object.
    for (int i = 0; i < 8; ++i)
        askers.emplace_back([&] { EXPECT_EQ(filesBelow(Cache(dir.path()).fetch(key, fill)).size(), 50U); });
    // Joins the threads, so the count is final when it is read.
    askers.clear();
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace bake
