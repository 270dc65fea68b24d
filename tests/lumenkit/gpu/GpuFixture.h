/*
 * Gives the GPU tests a temporary app folder with a few tiny pictures and a running framework that
 * draws them on a black stage. TextureFolder writes the files and can register them as a library;
 * GpuFixture builds the app on that folder, loads the GPU plug-in and adds the layer to which
 * addActor() attaches. Textures named by loadLibrary() are queued, so a test has to run a frame
 * before it can draw them.
 */
#pragma once

#include "host/gpu/Display.h"
#include "host/runtime/PictureCodec.h"
#include "lumenkit/lkActor.h"
#include "lumenkit/plugins/gpu/lkGpuPlugin.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"
#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "support/TempDir.h"

namespace lumenkit {

/// An app folder with a small texture library. The atlas's frames "run0" to "run3" are red, green, blue and white.
struct TextureFolder {
    TextureFolder() {
        using support::picture;
        folder.write("settings.json", "{}");
        folder.write("t/sheet.png", host::encodePng(picture({"RRGGBBWW", "RRGGBBWW"})));
        folder.write("t/sheet.xml", R"(<TextureAtlas>
            <SubTexture name="run0" x="0" y="0" width="2" height="2"/>
            <SubTexture name="run1" x="2" y="0" width="2" height="2"/>
            <SubTexture name="run2" x="4" y="0" width="2" height="2"/>
            <SubTexture name="run3" x="6" y="0" width="2" height="2"/>
            <SubTexture name="strip" x="0" y="0" width="4" height="1"/></TextureAtlas>)");
        folder.write("t/wall.png", host::encodePng(picture({"RG", "BW"})));
        folder.write("t/blocks.png", host::encodePng(support::blockFontPicture()));
        folder.write("t/blocks.fnt", support::blockFont);
    }

    // The extra entries go in behind the built-in ones and can use the setting "s". Entries in the
    // group "auto" are queued without a further call.
    static void loadLibrary(std::string_view moreEntries = {}) {
        const auto pipeline =
            host::Xml::parse(R"(<pipeline><file type="png" extension="png"/><size type="sd" scale="1"/>
            <platform id="test"><path>./t/</path><file type="png"/><size type="sd" smooth="true"/></platform></pipeline>)");
        const auto library = host::Xml::parse(fmt::format(R"(<library>
            <setting id="s"><file type="png"/><size type="sd"/></setting>
            <font id="Blocks" path="blocks" groups="auto" setting="s"/>
            <repeatTexture id="wall" groups="auto" setting="s"/>
            <atlas id="main" path="sheet" groups="auto,art" setting="s"/>{}</library>)",
                                                          moreEntries));
        lkGpuTextureLibrary::loadLibrary(pipeline, library, "test");
    }

    support::TempDir folder;
};

/// A framework that draws its GPU tree on a black stage of 100 by 100.
class GpuFixture : protected TextureFolder, public support::AppFixture {
protected:
    // TextureFolder is the first base and thus built first, so the folder and its files exist when
    // the app is given the path.
    GpuFixture() : AppFixture({.launch = {.appDir = folder.path(), .stageSize = {100, 100}}, .draws = true}) {
        // painted() takes black for empty, so the stage itself must be black.
        host.gpu().setClearColor(0x000000);
        lkApp::loadPlugin<lkGpuPlugin>();
        lk::gpuScene()->addLayer("mid");
    }

    template <class Actor = lkActor>
    Actor& addActor() {
        auto& actor = lk::create<Actor>();
        // Without a place in the layer, nodes attached to the actor would not be on screen. The
        // layer is made in the constructor.
        actor.gpuTransform().attach("mid");
        return actor;
    }

    std::string corner(int width, int height) { return support::spelled(host.screenshot(), width, height); }
    Rect painted() { return support::paintedArea(host.screenshot()); }
};

} // namespace lumenkit
