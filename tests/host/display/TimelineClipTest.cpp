/*
 * Checks clips loaded from small XML texts: frame handlers, playback, drawing, painting on a
 * second thread, and the messages for files that cannot be used. The fixture wraps a test's
 * elements in a clip of 20 frames and 40 by 10 pixels, writes it to a temporary folder and loads
 * it. Drawing tests go to a frame, paint it into a bitmap and compare the pixels, mostly as a
 * short string of letters. The last test loads clips by name instead and compares their label
 * names with fixed lists.
 */
#include <algorithm>
#include <future>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "host/display/clip/ClipLoader.h"
#include "host/display/clip/ClipSyntax.h"
#include "host/display/clip/TimelineClip.h"
#include "host/headless/HeadlessHost.h"
#include "host/runtime/Bitmap.h"
#include "support/TempDir.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Opaque colours with alpha in the top byte. They are compared exactly, so a blended or
// translucent pixel matches neither.
constexpr std::uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;

class TimelineClipTest : public testing::Test {
protected:
    // Overwrites the same test.xml on each call, so a loop can build one clip after another. An
    // error from loadClip passes through to the caller, which the test of bad files relies on.
    std::shared_ptr<TimelineClip> make(std::string_view content) {
        folder.write("test.xml", fmt::format(R"(<clip frames="20" box="0 0 40 10">{}</clip>)", content));
        return std::make_shared<TimelineClip>(loadClip(folder.path(), "test"));
    }

    /// The middle row of a frame, a letter for every 5 pixels.
    static std::string row(TimelineClip& clip, int frame, const Matrix& transform = {}) {
        Bitmap bitmap(40, 10);
        clip.gotoAndStop(frame);
        drawInto(bitmap, clip, transform);
        std::string letters;
        // Samples at x = 2, 7 and so on to 37, near the middle of eight columns, so shapes with
        // edges on multiples of 5 are read away from those edges. A box at x = 10 puts its letter
        // at index 2.
        for (int x = 2; x < 40; x += 5) {
            const std::uint32_t pixel = bitmap.at(x, 5);
            letters += pixel == red ? 'r' : pixel == blue ? 'b' : pixel == 0 ? '.' : '?';
        }
        return letters;
    }

    support::TempDir folder;
};

TEST_F(TimelineClipTest, HandlersRunOnArrivalAndMayMoveTheClipOn) {
    // The later label comes first in the file to show that labels are listed in frame order. The
    // clip starts before frame 3, so no label is current yet.
    const auto clip = make(R"(<label frame="9" name="run_end"/><label frame="3" name="run_begin"/>)");
    EXPECT_THAT(clip->labels(), ElementsAre(FrameLabel{"run_begin", 3}, FrameLabel{"run_end", 9}));
    EXPECT_EQ(clip->currentLabel(), "");

    std::vector<std::string> seen;
    clip->setFrameHandler(4, [&] { seen.emplace_back(clip->currentLabel()); });
    // This handler removes itself while it is running, goes on using its captures, and then sends
    // the clip back to frame 4, whose own handler runs in turn.
    clip->setFrameHandler(9, [&] {
        clip->setFrameHandler(9, {});
        seen.emplace_back(clip->currentLabel());
        clip->gotoAndStop(4);
    });
    // The second 4 is no arrival, so nothing runs. The first 9 adds "run_end" and, through the
    // jump back to 4, "run_begin". The second 9 finds its handler removed, and 99 is held to the
    // last frame, 20.
    for (const int frame : {4, 4, 9, 9, 99}) clip->gotoAndStop(frame);
    EXPECT_THAT(seen, ElementsAre("run_begin", "run_end", "run_begin"));
    EXPECT_EQ(clip->currentFrame(), 20);
}

TEST_F(TimelineClipTest, PlaysRoundWithTheStageUntilStopped) {
    HeadlessHost host;
    const auto clip = make("");
    clip->gotoAndStop(19);
    clip->play();
    clip->play();
    // Three steps from frame 19 lead to 20, 1 and 2. A second play() must not double the speed, or
    // the clip would end further on.
    host.runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->stop();
    host.runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(TimelineClipTest, DrawsWhatTheKeysSay) {
    // The box fills exactly one sampled column, and the motion moves it by 20 pixels in 4 frames,
    // so one column a frame.
    folder.write("rig.xml", R"(<library>
        <palette id="cold" paint="#0000ff"/>
        <drawing id="box" paint="#ff0000"><rect name="box" size="5 10" fill="$paint"/></drawing>
        <motion id="slide"><keys part="box" x="0:0 4:20/linear"/></motion>
      </library>)");
    // A motion counts from frame 0 unless "from" is given. With loop 4, frame 7 is motion frame 3,
    // x = 15, and the part's own key adds 10: column 5. At rate 0.5, frame 14 is 4 frames after
    // 10, so motion frame 2 and column 2. The fifth number of "at" is a delay: at frame 3 the two
    // copies stand at motion frames 3 and 1.
    const struct {
        const char* content;
        int frame;
        // The mirrored copy at 40 with scale -2 covers 30 to 40. Easing "in" has gone a quarter of
        // the way at half time, 5 of 20 pixels. The half turn about (10, 5) takes 0 to 5 over to
        // 15 to 20. Halfway through the morph, widths 10 and 30 give 20. A rect nested in another
        // is cut to its parent, so blue shows only from 10 to 15.
        const char* expected;
    } cases[] = {
        {R"(<use drawing="box"/><use drawing="box" palette="cold" at="10 0; 40 0 -2"/>)", 1, "r.b...bb"},
        {R"(<use drawing="box"><play motion="slide" from="10"/></use>)", 9, "r......."},
        {R"(<use drawing="box"><play motion="slide" from="10"/></use>)", 11, ".r......"},
        {R"(<use drawing="box"><play motion="slide" from="10" rate="0.5"/></use>)", 14, "..r....."},
        {R"(<use drawing="box"><play motion="slide" loop="4"/><keys x="0:10"/></use>)", 7, ".....r.."},
        {R"(<use drawing="box" at="0 0; 0 0 1 0 2"><play motion="slide"/></use>)", 3, ".r.r...."},
        {R"(<use drawing="box"><keys x="1:0 3:20/in"/></use>)", 2, ".r......"},
        {R"(<use drawing="box" to="4"/><use drawing="box" x="5" from="5"/>)", 5, ".r......"},
        {R"(<use drawing="box" pivot="10 5" rotate="180"/>)", 1, "...r...."},
        {R"(<use drawing="box" scale="0"/><use drawing="box" x="5" alpha="0.5"/>)", 1, ".?......"},
        {R"(<part><use name="a" drawing="box"/><use name="b" drawing="box" x="5"/><keys show="1:a 3:b"/></part>)", 2,
         "r......."},
        {R"(<path d="M0 0 h10 v10 H0 z | M0 0 H30 V10 H0 Z" fill="#ff0000"><keys morph="1:0 3:1"/></path>)", 2,
         "rrrr...."},
        {R"(<rect size="15 10" fill="#ff0000"><rect x="10" size="30 10" fill="#0000ff"/></rect>)", 1, "rrb....."},
        {R"x(<rect size="40 10" fill="linear(10 0 30 0, #ff0000, #0000ff)"/>)x", 1, "rr????bb"},
    };
    for (const auto& [content, frame, expected] : cases) {
        EXPECT_EQ(row(*make(std::string(R"(<include file="rig.xml"/>)") + content), frame), expected) << content;
    }
}

TEST_F(TimelineClipTest, ACachedPartFollowsItsTransform) {
    // The keys have no easing, so the part jumps from 0 to 10 at frame 3. A cached picture must
    // not be shown at its old place.
    const auto clip = make(R"(<part cache="true"><rect size="5 10" fill="#ff0000"/><keys x="2:0 3:10"/></part>)");
    EXPECT_EQ(row(*clip, 1), "r.......");
    EXPECT_EQ(row(*clip, 2), "r.......");
    EXPECT_EQ(row(*clip, 3), "..r.....");
    // The same frame under another transform: 10 to 15 becomes 20 to 30, two columns, so the cache
    // must not keep the earlier size either.
    EXPECT_EQ(row(*clip, 3, Matrix::scaling(2, 1)), "....rr..");
}

TEST_F(TimelineClipTest, APainterApartPaintsTheClipsFramesOnAnotherThread) {
    const auto clip = make(R"(<part cache="true"><rect size="40 10" fill="#0000ff"/></part>
        <rect size="5 10" fill="#ff0000"><keys x="1:0 20:35/linear"/></rect>)");
    // Maps x to 0.5x + 3, so the clip covers 3 to 23 and the moving rect often ends between
    // pixels, where a difference between the two painters would show.
    const Matrix transform = Matrix::scaling(0.5, 1).then(Matrix::translation(3, 0));
    ClipFramePainter painter(clip->data());
    // The lambda borrows the painter, clip and transform by reference. That holds because get()
    // waits for the thread before this test touches the clip again or leaves the scope.
    auto apart = std::async(std::launch::async, [&] {
        std::vector<Bitmap> frames;
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            painter.paint(frames.emplace_back(40, 10), frame, transform);
        }
        return frames;
    });
    const std::vector<Bitmap> painted = apart.get();
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        Bitmap shown(40, 10);
        clip->gotoAndStop(frame);
        drawInto(shown, *clip, transform);
        // Frames count from 1 but the vector from 0.
        EXPECT_TRUE(std::ranges::equal(painted[frame - 1].pixels(), shown.pixels())) << "frame " << frame;
    }
}

TEST_F(TimelineClipTest, BadFilesSayWhatIsWrongAndWhere) {
    // The library includes itself, yet the first case expects the complaint about the colour, so
    // the repeated include is not what fails. The message leads from file through drawing and part
    // to the element.
    folder.write("lib.xml", R"(<library><include file="lib.xml"/>
        <drawing id="eye"><part name="lid"><oval r="2" fill="pink"/></part></drawing></library>)");
    // Each drawing uses the one before it five times, so d12 would unfold to 5^12, about 244
    // million, copies of d0 from a short file. The nesting is finite, so this is a separate case
    // from a drawing that uses itself.
    std::string bomb = R"(<use drawing="d12"/><drawing id="d0"/>)";
    for (int i = 1; i <= 12; ++i) {
        bomb += fmt::format(R"(<drawing id="d{}"><use drawing="d{}" at="0 0;0 0;0 0;0 0;0 0"/></drawing>)", i, i - 1);
    }
    // Doubling the two letters 40 times would give 2^41 characters, so the limit has to act while
    // the value grows.
    std::string doubling = R"(<let a="ha"/>)";
    for (int i = 0; i < 40; ++i) doubling += R"(<let a="$a$a"/>)";

    const std::pair<std::string, const char*> cases[] = {
        {R"(<include file="lib.xml"/><use drawing="eye"/>)",
         R"(lib.xml, drawing "eye" > part "lid" > oval: expected a colour)"},
        {"<part>", "test.xml: "},
        {R"(<include file="gone.xml"/>)", "gone.xml: "},
        {R"(<include file="a/../../secret.xml"/>)", "outside the clips folder"},
        {R"(<include file="/etc/passwd"/>)", "outside the clips folder"},
        {R"(<drawing id="a"><use drawing="a"/></drawing><use drawing="a"/>)", "nested too deeply"},
        {bomb, "too large"},
        {doubling, "too long"},
        {R"(<oval r="nan"/>)", "expected a number"},
        {R"(<oval r="1" fil="#000000"/>)", R"(unknown attribute "fil")"},
        {R"(<oval r="$size"/>)", "$size is not set"},
        {R"(<path d="M0 0 C1 1"/>)", "expected a number"},
        {R"(<path d="M0 0 Z 1"/>)", "expected a path command"},
        {R"(<path d="M0 0 L1 1 | M0 0"/>)", "the same commands"},
        {R"(<keys x="2:0 2:1"/>)", "rising frame order"},
        {R"(<keys part="tail" x="0:0"/>)", R"(no part is named "tail")"},
        {R"(<part cache="true"><part><keys x="0:0"/></part></part>)", "cannot move"},
        {R"(<label frame="21" name="late"/>)", "no such frame"},
        {R"(<label frame="2" name="a"/><label frame="2" name="b"/>)", "already has a label"},
    };
    for (const auto& bad : cases) {
        // Loading is wrapped in a lambda so that the matcher can catch the error and check both
        // its type and a part of its text.
        EXPECT_THAT([&] { make(bad.first); }, ThrowsMessage<ClipError>(HasSubstr(bad.second))) << bad.first;
    }
}

TEST(ShippedClips, CarryTheLabelsThatTheirWidgetsPlay) {
    std::map<std::string, std::string> wanted{
        {"DragonIntroAnimation",
         "loading_begin loading_end intro_begin intro_end over_begin over_end titleDrop_trigger "
         "startImpFootsteps_trigger stopImpFootsteps_trigger impLaugh1_trigger impLaugh2_trigger "
         "impPickupGem1_trigger impPickupGem2_trigger impPickupGem3_trigger dragonWakeup_trigger fireball_trigger "
         "dragonFlap_trigger dragonGetup_trigger dragonLaunch_trigger"},
        {"CakeIntroAnimation",
         "intro_begin intro_end aha1_trigger aha2_trigger think1_trigger think2_trigger sad1_trigger sad2_trigger "
         "sad3_trigger tray_trigger gear_trigger gloves_trigger boots_trigger blowtorch_trigger magic_trigger "
         "footstepsStart_trigger footstepsStop_trigger"}};
    for (const std::string dragon :
         {"Dragon1PurpleOrange", "Dragon1GreenBlue", "Dragon1RedYellow", "Dragon2GreenBlue", "Dragon3RedYellow"}) {
        wanted[dragon] = "zero_pose idle_begin idle_end fire_begin fire_end";
        // The select screen's variant has a bite where the other clip has fire.
        wanted[dragon + "SelectScreen"] = "zero_pose idle_begin idle_end bite_begin bite_end";
    }

    const HeadlessHost host;
    for (const auto& [name, labels] : wanted) {
        const auto loaded = TimelineClip::load(name);
        // A set ignores the order and repeats of labels, but a missing or an additional name fails
        // the comparison.
        std::set<std::string_view> found;
        for (const FrameLabel& label : loaded->labels()) found.insert(label.name);
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(clip::split(labels, " "))) << name;
    }
}

} // namespace
} // namespace host
