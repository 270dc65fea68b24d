/*
 * Sends pointer input to a stage and checks which object it hits and which listeners hear it, in
 * what order. The fixture lays two boxes side by side in a row; their paint is transparent, which
 * does not keep them from being hit. Listeners made by record() append their label to one shared
 * list, and the tests compare that list with the expected sequence.
 */
#include <gmock/gmock.h>

#include "host/display/Shapes.h"
#include "host/runtime/Stage.h"

namespace host {
namespace {

using namespace test;
using enum PointerEventType;
using testing::ElementsAre;

class Pointer : public testing::Test {
protected:
    void record(DisplayObject& object, PointerEventType type, const std::string& label, int priority = 0) {
        connections.push_back(object.on(type).connect([=, this](PointerEvent&) { heard.push_back(label); }, priority));
    }
    void drag(Point from, Point to) {
        stage.pressPointer(from);
        stage.releasePointer(to);
    }

    Stage stage{{200, 200}};
    // Each of these is added to the one declared before it or to the row, so the order of the
    // members matters.
    std::shared_ptr<Container> row = add<Container>(stage);
    std::shared_ptr<Sprite> left = addBox(*row, {0, 0, 50, 50});
    std::shared_ptr<Sprite> right = addBox(*row, {50, 0, 50, 50});
    std::vector<std::string> heard;
    std::vector<Connection> connections;
};

TEST_F(Pointer, HitsFollowTheFilledGeometry) {
    const auto ring = add<Sprite>(stage);
    ring->graphics().beginFill({0, 0});
    ring->graphics().drawCircle({100, 100}, 40);
    // The second circle in the same fill cuts a hole: a point 30 from the centre hits, the centre
    // does not. (135, 135) is within the bounds but about 49.5 away, so it misses. Opacity plays
    // no part.
    ring->graphics().drawCircle({100, 100}, 20);
    ring->setAlpha(0);

    EXPECT_EQ(&stage.targetAt({130, 100}), ring.get());
    EXPECT_EQ(&stage.targetAt({100, 100}), &stage);
    EXPECT_EQ(&stage.targetAt({135, 135}), &stage);
    EXPECT_EQ(&stage.targetAt({49.99, 0}), left.get());
    EXPECT_EQ(&stage.targetAt({50, 0}), right.get());
}

TEST_F(Pointer, TheSwitchesDecideTheTarget) {
    const auto cover = addBox(*row, {0, 0, 200, 200});
    cover->setVisible(false);
    EXPECT_EQ(&stage.targetAt({150, 150}), &stage);
    cover->setVisible(true);
    cover->setPointerEnabled(false);
    EXPECT_EQ(&stage.targetAt({10, 10}), left.get());
    // The disabled cover is passed over, but its parent takes the hit where no other child lies.
    EXPECT_EQ(&stage.targetAt({150, 150}), row.get());
    row->setPointerChildren(false);
    EXPECT_EQ(&stage.targetAt({10, 10}), row.get());
    row->setPointerEnabled(false);
    EXPECT_EQ(&stage.targetAt({10, 10}), &stage);
}

TEST_F(Pointer, EventsBubbleByPriorityUntilStopped) {
    // Priority orders the listeners of one object. Even at 100 the stage waits until the event has
    // bubbled up to it.
    record(stage, down, "stage", 100);
    record(*left, down, "late");
    record(*left, down, "early", 5);
    stage.pressPointer({10, 10});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("early", "late", "stage"));

    // Runs first at priority 9, yet the other listeners on the same object still hear the event;
    // just the parents do not.
    const auto stop = left->on(down).connect([](PointerEvent& event) { event.stopPropagation(); }, 9);
    stage.pressPointer({10, 10});
    EXPECT_THAT(heard, ElementsAre("early", "late"));
}

TEST_F(Pointer, AClickNeedsPressAndReleaseOnOneObject) {
    record(stage, up, "up");
    record(stage, click, "click");
    // Released on the other box, outside the stage, and without a press: three ups and no click.
    // The last drag moves within one box and does click.
    drag({10, 10}, {60, 10});
    drag({10, 10}, {-5, 10});
    stage.releasePointer({10, 10});
    drag({10, 10}, {40, 40});
    EXPECT_THAT(heard, ElementsAre("up", "up", "up", "up", "click"));
}

TEST_F(Pointer, RollingCountsChildrenAsPartOfTheirParent) {
    record(*row, rollOver, "enter row");
    record(*row, rollOut, "leave row");
    record(*row, over, "over");
    record(*left, rollOut, "leave left");
    record(*right, rollOver, "enter right");
    row->setCursor(Cursor::hand);

    // Moving from 10 to 20 stays in the left box and says nothing. Moving to 60 changes boxes
    // within the row, so the row hears a bubbled over but no second rollOver.
    for (const double x : {10, 20, 60}) stage.movePointer({x, 10});
    EXPECT_EQ(stage.cursor(), Cursor::hand);
    stage.leavePointer();
    EXPECT_EQ(stage.cursor(), Cursor::arrow);
    EXPECT_THAT(heard, ElementsAre("enter row", "over", "leave left", "enter right", "over", "leave row"));
}

TEST_F(Pointer, AListenerMayDestroyTheTree) {
    record(stage, down, "down");
    record(stage, click, "click");
    // The tree goes away while its own event is under way. The stage must still hear the press,
    // and the release then lands on the stage instead of the pressed box, so no click follows.
    const auto destroy = left->on(down).connect([this](PointerEvent&) {
        stage.removeChildren();
        row.reset();
        left.reset();
    });
    drag({10, 10}, {10, 10});
    EXPECT_THAT(heard, ElementsAre("down"));
}

} // namespace
} // namespace host
