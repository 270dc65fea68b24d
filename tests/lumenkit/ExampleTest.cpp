/*
 * Builds a small hint widget and runs it in a scene. The showHint message sets the text and starts
 * the shown state, which slides the tab in; a tap or the delay calls hintClicked, which starts
 * hidden and slides it out again.
 */
#include "host/gpu/Display.h"
#include "lumenkit/core/lkPointerAction.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/lkScene.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "support/AppFixture.h"

// The widget of docs/architecture.md.
namespace example {

using namespace lumenkit;

namespace msg {
inline constexpr Message<std::string_view> showHint{"showHint"};
}

/// A hint that slides in, and leaves on a tap or after three seconds.
class HintTab final : public lkWidget, public IListener {
public:
    static void declare(Type<HintTab>& type);

private:
    void onCreate() override;
    void showHint(std::string_view text);
    void hintClicked() { start("hidden"); }
    void shown_onStart();
    void hidden_onStart();

    Auto<lkGpuTextNode> _label;
    Auto<lkShapeNode> _hitbox;
    // The name ties the tap to the action registered in declare, so the two strings must stay the
    // same.
    Auto<lkClickAction> _click{"hintClicked"};
};

void HintTab::declare(Type<HintTab>& type) {
    type.listen(msg::showHint, &HintTab::showHint);
    type.action("hintClicked", &HintTab::hintClicked);
    type.state("shown").onStart(&HintTab::shown_onStart);
    type.state("hidden").onStart(&HintTab::hidden_onStart);
}

void HintTab::onCreate() {
    frame().setSize(400, 80);
    _label->setup(frame().size(), "").withSize(32).attach();
    _click->setup(_hitbox->drawRect(400, 80, 0, 0).attach());
    // The tab is 80 high, so at -80 it lies just above the top edge. The hidden state ends at the
    // same place.
    setTransformY(-80);
}

void HintTab::showHint(std::string_view text) {
    _label->setText(text);
    start("shown", true);
}

void HintTab::shown_onStart() {
    tweenTo(0.5, {prop::transformY, 0}).ease(Ease::expoOut);
    // A delay left from an earlier hint would hide the new one before its three seconds are over.
    cancelDelays(&HintTab::hintClicked);
    delayS(3, &HintTab::hintClicked);
}

void HintTab::hidden_onStart() { tweenTo(0.5, {prop::transformY, -80}).ease(Ease::expoIn); }

struct Example : support::AppFixture {
    Example() {
        // The layers are added before the tab is attached to one by name.
        lk::scene().addLayer("mid").enableInput();
        lk::create<lkGpuScene>().addLayer("mid");
        tab.attachToLayer("mid");
    }

    HintTab& tab = lk::create<HintTab>();
};

TEST_F(Example, TheHintComesOnAMessageAndLeavesOnATapOrInTime) {
    for (const bool tapped : {true, false}) {
        shout(msg::showHint, "Drag a tile");
        seconds(1);
        EXPECT_THAT(host.gpu().texts(), testing::ElementsAre("Drag a tile"));
        // Untapped, 1 + 2.1 seconds pass the three-second delay. Tapped, only 1.6 seconds go by in
        // all, so the tap alone can have sent the tab away. The last 0.6 covers the slide of 0.5.
        tapped ? click({200, 40}) : seconds(2.1);
        seconds(0.6);
        EXPECT_EQ(tab.transformY(), -80);
    }
}

TEST_F(Example, AnOutlineNamesItsWidgetAndScale) {
    tab.wireframe();
    tab.gpuWireframe();
    tab.setTransformY(0);
    // The outline's percentage is cut, not rounded: 0.756 gives 75.
    tab.setTransformScale(0.756);
    tab.refreshLayout();
    EXPECT_THAT(host.gpu().texts(), testing::Contains("[HintTab] 75%"));
    EXPECT_TRUE(host.stage().painted());
}

} // namespace example
