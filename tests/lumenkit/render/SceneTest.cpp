/*
 * Checks how scenes, layers and nodes keep their places in the classic and the GPU display tree.
 * The tests resize the stage or change global settings, then compare the position a node reports
 * with the one its content really has. Helper types supply templates, record what is announced
 * during a resize, and make a node misbehave during its own release. Several tests create the GPU
 * scene by hand, since its layers exist only after that.
 */
#include <fmt/format.h>

#include "host/display/Container.h"
#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/render/lkScene.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

using Scene = support::AppFixture;

// Looks keys up as child elements of a small table, so a test can ask for a key that is present,
// present with a suffix, or absent.
struct Templated : lkWidget, ITemplateSource {
    host::Xml defaultTemplate(std::string_view key) const override { return table.child(key); }
    const host::Xml table = host::Xml::parse(R"(<t><box x="1" y="2"/><box_open x="3" y="4"/></t>)");
};

TEST_F(Scene, LayersOfBothTreesSortByWeightAndShareTheGlobalOffset) {
    // The weights differ only in their fraction, so cutting them to whole numbers would leave the
    // layers in the order they were added.
    lkLayerNode& high = lk::scene().addLayer("high", 6.5);
    lkLayerNode& low = lk::scene().addLayer("low", 6);
    // Adding a name that is taken returns the existing layer, and its weight stays as it was.
    EXPECT_EQ(lk::scene().addLayer("high", 1).weight, 6.5);
    EXPECT_THAT(app.root().children(), testing::ElementsAre(low.content(), high.content()));

    lkSceneNode& gpu = lk::create<lkGpuScene>().addLayer("gpu").center();
    lk::scene().setGlobalOffsetX(10);
    EXPECT_EQ(low.content()->x(), 10);
    // A centred layer takes half the stage width plus the offset: 320 + 10 = 330, and after the
    // resize 400 + 10 = 410.
    EXPECT_EQ(gpu.content()->x(), 330);
    host.stage().setSize({800, 600});
    EXPECT_EQ(gpu.content()->x(), 410);
}

/// Notes each message of a resize, with the GPU stage's width and a layer's place at that moment. It listens after
/// the GPU scene and its layer, which were made first.
struct ResizeWatcher final : lkObject, public IListener {
    static void declare(Type<ResizeWatcher>& type) {
        type.listen(msg::refreshScene, &ResizeWatcher::refreshScene);
        type.listen(msg::refreshLayerTransform, &ResizeWatcher::refreshLayerTransform);
        type.listen(msg::sceneResize, &ResizeWatcher::sceneResize);
    }
    // Needs a GPU scene with a layer named mid, since neither lookup is checked before use.
    void note(std::string_view message) {
        heard.push_back(fmt::format("{} {} {}", message, host::Host::current().gpu().stageSize().width,
                                    lk::gpuScene()->getLayer("mid")->content()->x()));
    }
    void refreshScene() { note("refreshScene"); }
    void refreshLayerTransform() { note("refreshLayerTransform"); }
    void sceneResize() { note("sceneResize"); }

    std::vector<std::string> heard;
};

TEST_F(Scene, AResizeIsAnnouncedInOrderOnceTheGpuStageFits) {
    lk::create<lkGpuScene>().addLayer("mid").center();
    auto& watcher = lk::create<ResizeWatcher>();
    host.stage().setSize({800, 600});
    EXPECT_THAT(watcher.heard,
                testing::ElementsAre("refreshScene 800 320", "refreshLayerTransform 800 400", "sceneResize 800 400"));
    EXPECT_THAT(lines, testing::IsSupersetOf(
                           {"[lkScene] Resolution Changed 800 600", "[lkGpuScene] gpu stage set to: 800 600"}));

    // With the lock on, the scene keeps its size of 800 by 600, while the orientation follows the
    // real stage of 320 by 480. The three messages are still sent, which makes six.
    lk::scene().resolutionLocked = true;
    host.stage().setSize({320, 480});
    EXPECT_EQ(lk::scene().size(), (Size{800, 600}));
    EXPECT_EQ(watcher.heard.size(), 6);
    EXPECT_EQ(lk::scene().orientation(), "portrait");

    lk::scene().setGlobalScale(2);
    // The global scale goes to the layer's content only. The layer's own scale stays 1, so the two
    // can change independently.
    EXPECT_EQ(lk::gpuScene()->getLayer("mid")->content()->scaleY(), 2);
    EXPECT_EQ(lk::gpuScene()->getLayer("mid")->scaleY(), 1);
}

TEST_F(Scene, ContainersFollowTheOwnershipTree) {
    lk::scene().addLayer("mid");
    lk::create<lkGpuScene>().addLayer("mid");
    lkWidget& parent = lk::create<lkWidget>();
    lkWidget& child = parent.create<lkWidget>();
    // Without the GPU plug-in, only GPU containers that exist already move.
    EXPECT_FALSE(child.gpuTransform().isOnStage());
    parent.setTransformScale(2);
    // The child's x of 5 lies inside a parent scaled by 2, so it ends at 10 on the stage, in both
    // trees.
    child.setTransformX(5);

    // Attaching the parent brings the child along, although the child itself is never attached.
    parent.attachToLayer("mid");
    for (lkSceneNode* node : std::initializer_list<lkSceneNode*>{&child.transform(), &child.gpuTransform()}) {
        EXPECT_TRUE(node->isOnStage());
        EXPECT_EQ(node->localToGlobal({}), (Point{10, 0}));
    }
}

TEST_F(Scene, ANodeKeepsItsPositionWhileItsContentIsCentredSizedAndPlaced) {
    Templated& owner = lk::create<Templated>();
    owner.frame().setSize(98, 48);
    lkSceneNode& node = owner.create<lkSceneNode>().wire(owner.frame()).center();
    node.setX(50);
    // Doubling the width doubles the scale. The node stays at x 50, so its content has to move
    // left to half of the new width before it.
    node.setWidth(2 * node.width());
    EXPECT_DOUBLE_EQ(node.scaleX(), 2);
    EXPECT_DOUBLE_EQ(node.content()->x(), 50 - node.width() / 2);
    // The proportions are kept, so the wider side fills the 10 and the height stays below it.
    node.scaleToFit(10, 10);
    EXPECT_DOUBLE_EQ(node.width(), 10);
    EXPECT_LT(node.height(), 10);

    node.setNid("box");
    // The suffix joins the nid to form the key: box and open give box_open, at (3, 4).
    EXPECT_EQ(node.gotoTemplate("open").position(), (Point{3, 4}));
    // Attributes are strings, so this joins 4 from box_open and 2 from box into 42 instead of
    // adding them.
    EXPECT_EQ(node.templateAttribute("y", "open") + node.templateAttribute("y"), "42");
    // The table has no box_shut, so the plain box entry is used, at (1, 2).
    EXPECT_EQ(node.fromTemplate("shut").position(), (Point{1, 2}));
}

/// Is given content again, on the stage, while it is being released.
struct Regrowing : lkSceneNode {
    // Runs in the middle of release(), so regrownIn must be set before the node is released; it is
    // dereferenced here.
    void onRelease() override {
        regrown = std::make_shared<host::Container>();
        setContent(regrown);
        attach(*regrownIn);
    }
    // Held here as well, so the container outlives the node's hold on it and the test can still
    // ask for its parent.
    std::shared_ptr<host::Container> regrown;
    lkLayerNode* regrownIn = nullptr;
};

TEST_F(Scene, AReleasedNodeLeavesNoContentOnTheStage) {
    auto& node = lk::create<Regrowing>();
    node.regrownIn = &lk::scene().addLayer("mid");
    node.release();
    // Shows that the hook really ran; without it the two checks below would prove nothing.
    ASSERT_TRUE(node.regrown);
    // Content added during the release has to be taken off the stage too, or it would stay visible
    // with no node left to remove it.
    EXPECT_EQ(node.regrown->parent(), nullptr);
    EXPECT_EQ(node.content(), nullptr);
}

} // namespace
} // namespace lumenkit
