/*
 * Drives a scrolled list with the stage's pointer and wheel, and reads the outcome from its y and
 * from the notes its hooks leave in Trace. The content is 2000 tall in a view of 1000, so y rests
 * between 0 and -1000. A drag leaves the pointer pressed at its last place, and letGo then ends
 * the press as a tap or a throw.
 */
#include "host/display/Sprite.h"
#include "lumenkit/Trace.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/utils/lkScroller.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

/// One tall row that can be tapped, with 1000 pixels to scroll.
struct ScrollList final : lkWidget {
    static void declare(Type<ScrollList>& type) {
        type.on(hook::onClick, &ScrollList::tapped);
        type.on(hook::onScrollerLock, &ScrollList::locked);
        type.on(hook::onScrollerThrowEnd, &ScrollList::rested);
    }

    void onCreate() override {
        transform().attach(lk::app().root());
        rows->attach();
        const auto sprite = std::make_shared<host::Sprite>();
        sprite->graphics().beginFill({});
        sprite->graphics().drawRect({0, 0, 600, 2000});
        row->setContent(sprite);
        row->attach(*rows);
        mouse(row).click();
        // The scroller moves rows through this property, not the widget itself. A press may wander
        // 50 pixels before it locks and no longer counts as a tap.
        scroller->setup(*this, prop::of<&ScrollList::y, &ScrollList::setY>, rows, 50).updateFrame(2000, 1000);
    }
    double y() const { return rows->y(); }
    void setY(double y) { rows->setY(y); }
    void tapped() { Trace::note("tap"); }
    void locked() { Trace::note("lock"); }
    void rested() { Trace::note("rest"); }

    Auto<lkTransformNode> rows;
    Auto<lkSceneNode> row;
    Auto<lkScroller> scroller;
};

struct ScrollerTest : support::AppFixture {
    /// Presses and moves, a frame a step, without letting go.
    void drag(double from, double to, int steps = 10) {
        host.stage().pressPointer({100, from});
        for (int step = 1; step <= steps; ++step) {
            frames();
            pointer = {100, std::lerp(from, to, 1.0 * step / steps)};
            host.stage().movePointer(pointer);
        }
    }
    void letGo() { host.stage().releasePointer(pointer); }

    ScrollList& list = lk::create<ScrollList>();
    Point pointer;
};

TEST_F(ScrollerTest, OnlyADragWithinThePadTapsTheRow) {
    drag(500, 460);
    letGo();
    EXPECT_EQ(Trace::take(), "tap");
    drag(500, 440);
    letGo();
    EXPECT_EQ(Trace::take(), "lock");
    click({100, 500});
    EXPECT_EQ(Trace::take(), "tap");
}

TEST_F(ScrollerTest, AThrowGlidesOnUntilAPressOrItsBound) {
    drag(800, 600);
    EXPECT_EQ(list.y(), -200);
    letGo();
    // Ten steps over 200 pixels make 20 a frame, so five more frames add about 100 to the -200.
    frames(5);
    const double caught = list.y();
    EXPECT_NEAR(caught, -300, 10) << "it goes on at the pointer's 20 pixels a frame";
    host.stage().pressPointer(pointer);
    seconds(1);
    EXPECT_EQ(list.y(), caught);
    letGo();

    // This drag goes from about -300 to -600 at 60 pixels a frame, which leaves the throw some 400
    // before the bound stops it.
    drag(800, 300, 5);
    letGo();
    Trace::take();
    seconds(10);
    EXPECT_EQ(list.y(), -1000);
    EXPECT_EQ(Trace::take(), "rest");
}

TEST_F(ScrollerTest, ResistsPastItsEndAndSpringsBackUnlessToldNotTo) {
    drag(100, 300);
    // Past its end the list follows at half the pointer's pace, so 200 pixels give 100.
    EXPECT_EQ(list.y(), 100);
    letGo();
    seconds(1.1);
    EXPECT_EQ(list.y(), 0);

    list.scroller->disableSpring();
    drag(100, 300);
    EXPECT_EQ(list.y(), 0);
    letGo();
    list.scroller->disableDrag();
    drag(300, 100);
    EXPECT_EQ(list.y(), 0);
}

TEST_F(ScrollerTest, WheelAndAutoScrollStayInRange) {
    host.stage().turnWheel({100, 100}, -3);
    EXPECT_EQ(list.y(), -6);
    // A wheel unit is worth 2 pixels, so 30 of them from -6 would reach 54 and are held at 0.
    host.stage().turnWheel({100, 100}, 30);
    EXPECT_EQ(list.y(), 0);
    list.scroller->autoScroll(5000);
    seconds(0.5);
    EXPECT_NEAR(list.y(), -500, 1);

    list.scroller->autoScroll(40, false);
    list.scroller->updateFrame(100, 1000);
    // With 100 of content in a view of 1000, neither this call nor the wheel may move the list
    // from the -40 set before.
    list.scroller->autoScroll(0, false);
    host.stage().turnWheel({100, 100}, -3);
    seconds(1);
    EXPECT_EQ(list.y(), -40) << "content that fits does not scroll";
}

TEST_F(ScrollerTest, OneScrollerHoldsTheDragUntilItIsReleased) {
    auto& nested = lk::create<ScrollList>();
    nested.transform().attach(*list.rows);
    drag(800, 600);
    EXPECT_EQ(list.y(), -200);
    // The nested list may follow for three steps of 20, until the pad of 50 is passed; from then
    // on the outer one holds the drag.
    EXPECT_GT(nested.y(), -61);

    list.scroller.release();
    // With the holder gone, the nested list takes over the same press and covers its whole way,
    // 800 to 500.
    host.stage().movePointer({100, 500});
    EXPECT_EQ(list.y(), -200);
    EXPECT_EQ(nested.y(), -300);
}

} // namespace
} // namespace lumenkit
