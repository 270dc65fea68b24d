/*
 * Draws a small tree of nested containers until it has settled, alters one thing and reads the
 * screen again at once. Every test takes its picture right after the change, with no settling in
 * between, since a stale painting would show in that frame. Where painted() is compared, it has to
 * come last, because it discards what was kept and would hide such a fault.
 */
#include <functional>

#include "host/gpu/BitmapFont.h"
#include "host/gpu/GpuTest.h"
#include "host/gpu/Page.h"
#include "host/gpu/Shape.h"
#include "host/gpu/Text.h"
#include "host/runtime/Xml.h"

namespace host::gpu {
namespace {

/// Containers keep what they painted while nothing in them changes. Each change must still reach the screen.
class KeptPainting : public GpuTest {
protected:
    // Shared ownership lets a case take a node out of the tree while the test still holds it.
    struct Scene {
        std::shared_ptr<Container> all, group, inner;
        std::shared_ptr<Quad> quad;
        std::shared_ptr<Image> image;
        std::shared_ptr<Text> text;
        std::shared_ptr<Shape> shape;
    };

    Scene build() {
        Scene scene;
        scene.all = place(std::make_shared<Container>());
        // Blue lies under the red quad in column 0, so Blend::add has something to add to there:
        // red over blue gives magenta. It stands outside the group, so it stays behind and shows
        // when the group moves to x = 1.
        addQuad({0, 0, 1, 1}, 0x0000FF, scene.all.get());
        scene.group = place(std::make_shared<Container>(), {}, scene.all.get());
        scene.inner = place(std::make_shared<Container>(), {}, scene.group.get());
        scene.quad = addQuad({0, 0, 2, 1}, 0xFF0000, scene.inner.get());
        scene.image = place(std::make_shared<Image>(Texture::fromBitmap(picture({"GW"}))), {1, 0}, scene.inner.get());
        // Without smoothing the two pixels of "GW" stay distinct, so columns 1 and 2 read as exact
        // letters.
        scene.image->setSmoothing(Smoothing::none);
        const TextStyle style{"Blocks", 4, 0xFFFFFF, HAlign::left, VAlign::top};
        scene.text = place(std::make_shared<Text>(display.fonts(), Size{6, 4}, "a", style), {3, 0}, scene.inner.get());
        scene.shape = place(std::make_shared<Shape>(Rect{0, 0, 2, 2}, 0, 0xFFFFFF), {8, 0}, scene.inner.get());
        return scene;
    }

    /// What the screen shows once the containers have had time to keep their paintings.
    std::string settled() {
        // Three frames are read and dropped; the fourth is the one returned.
        for (int frame = 0; frame < 3; ++frame) corner(10, 3);
        return corner(10, 3);
    }

    /// What it shows when nothing that was kept is used.
    std::string painted() {
        Object::repaintEverything();
        return corner(10, 3);
    }

    std::shared_ptr<BitmapFont> font = std::make_shared<BitmapFont>(
        std::make_shared<Page>(blockFontPicture(), TextureOptions{}), Xml::parse(blockFont));
};

TEST_F(KeptPainting, EveryKindOfChangeIsShownAtOnce) {
    // Registered before a scene is built, so the texts use the bitmap font from their first frame.
    display.fonts()->add("Blocks", font);
    const struct {
        const char* change;
        std::function<void(Scene&)> make;
    } cases[] = {{"a colour", [](Scene& scene) { scene.quad->setColor(0x00FF00); }},
                 {"a place", [](Scene& scene) { scene.quad->setY(1); }},
                 {"an opacity", [](Scene& scene) { scene.image->setAlpha(0); }},
                 {"visibility", [](Scene& scene) { scene.text->setVisible(false); }},
                 {"a blend", [](Scene& scene) { scene.quad->setBlend(Blend::add); }},
                 {"a clip",
                  [](Scene& scene) {
                      // Leaves the first two columns of the top row, so the text and the shape
                      // disappear.
                      scene.inner->setClipRect(Rect{0, 0, 2, 1});
                  }},
                 {"a picture", [](Scene& scene) { scene.image->setTexture(Texture::fromBitmap(picture({"BB"}))); }},
                 {"a part of the picture",
                  [](Scene& scene) {
                      // Picks the right half of "GW", so column 1 turns from G to W.
                      scene.image->setTexCoords(texCoordsOf({0.5, 0, 0.5, 1}));
                  }},
                 {"a text", [](Scene& scene) { scene.text->setText("b"); }},
                 {"a text's style", [](Scene& scene) { scene.text->set(&TextStyle::color, 0x0000FF); }},
                 {"a shape's colour", [](Scene& scene) { scene.shape->setColor(0xFF0000); }},
                 {"a child that comes",
                  [](Scene& scene) {
                      // Lands in column 0 of the third row, which nothing else in the scene
                      // covers.
                      auto quad = std::make_shared<Quad>(Size{1, 1}, 0x00FF00);
                      quad->setY(2);
                      scene.inner->addChild(quad);
                  }},
                 {"a child that goes", [](Scene& scene) { scene.image->removeFromParent(); }},
                 {"an order", [](Scene& scene) { scene.quad->moveToFront(); }},
                 {"a group that moves", [](Scene& scene) { scene.group->setX(1); }}};
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        Scene scene = build();
        const std::string before = settled();
        make(scene);
        const std::string shown = corner(10, 3);
        // Guards the case itself: a change that cannot be seen would pass the next check even if
        // it were ignored.
        EXPECT_NE(shown, before);
        EXPECT_EQ(shown, painted());
        // The next case builds a new scene; this one would otherwise stay beneath it and show
        // through its gaps.
        scene.all->removeFromParent();
    }
}

TEST_F(KeptPainting, AFontThatArrivesIsShownAtOnce) {
    Scene scene = build();
    const std::string before = settled();
    // No object of the scene is touched here. The text has to notice that the name in its style
    // now leads to a font.
    display.fonts()->add("Blocks", font);
    const std::string shown = corner(10, 3);
    EXPECT_NE(shown, before);
    EXPECT_EQ(shown, painted());
}

TEST_F(KeptPainting, APictureThatTurnsTranslucentIsBlendedAtOnce) {
    // A green backdrop, hidden until the picture in front lets it through.
    addQuad({0, 0, 100, 100}, 0x00FF00);
    const auto group = place(std::make_shared<Container>());
    // From -100 with a size of 300 the picture reaches to 200, so the corner that is read lies
    // well inside it.
    const auto image = place(std::make_shared<Image>(Texture::fromBitmap(picture({"W"}))), {-100, -100}, group.get());
    // So large that it would be drawn without blending while opaque.
    image->setWidth(300);
    image->setHeight(300);
    EXPECT_EQ(settled(), "WWWWWWWWWW/WWWWWWWWWW/WWWWWWWWWW");
    Bitmap clear = picture({"."});
    // The pixels change within the texture the image already holds. Neither the image nor its
    // group is called, yet the next frame must blend and show the green.
    image->texture()->exchange(clear);
    EXPECT_EQ(corner(10, 3), "GGGGGGGGGG/GGGGGGGGGG/GGGGGGGGGG");
}

} // namespace
} // namespace host::gpu
