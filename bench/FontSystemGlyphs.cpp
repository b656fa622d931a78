// Glyph quads per second: 2,000 CJK and Latin characters drawn into a GUI geometry buffer
// through a "FontSystem" font (the engine's font system, glyph pages as GUI textures)
// beside CEGUI's own FreeTypeFont on the same file and size, in the same GL window.
// Runs under a display (xvfb-run).
#include "gui/system/FontSystemFactory.h"
#include "gui/system/FontSystemFont.h"
#include "gui/system/OgreRenderer.h"
#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/IFontSystem.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/glplugin/GLDisplayWindow.h"
#include "engine/render/glplugin/RenderSystemPlugin.h"
#include "engine/render/root/Root.h"
#include "platform/window/NativeWindow.h"

#include <CEGUI/CEGUI.h>

#include <OgreCamera.h>
#include <OgreDataStream.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
struct GuiSetup
{
    Platform::NativeWindow window;
    Ogre::Ext::RenderSystemPlugin plugin;
    std::unique_ptr<Ogre::Ext::Root> root;
    std::unique_ptr<Ogre::PropertySystem> properties;
    CEGUI::Font* engineFont = nullptr;
    CEGUI::Font* freeType = nullptr;
    bool ready = false;

    GuiSetup()
    {
        const std::string work = std::filesystem::temp_directory_path() / "korv-bench-fonts";
        std::filesystem::create_directories(work + "/log");
        std::filesystem::current_path(work);
        Platform::NativeWindowParams params;
        params.width = 640;
        params.height = 480;
        if (!window.create(params))
            return;
        window.show();
        root.reset(new Ogre::Ext::Root("", "ogre.cfg", "ogre.log"));
        root->installPlugin(&plugin);
        root->setRenderSystem(root->getRenderSystemByName("OpenGL Rendering Subsystem"));
        root->initialise(false);
        Ogre::RenderWindow* target = Ogre::Ext::GLDisplayWindow::create(*root, window, 640, 480, false, {});
        if (!target)
            return;
        Ogre::SceneManager* scene = root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("camera");
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        target->addViewport(camera);

        Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation("/usr/share/fonts/truetype/wqy",
                                                                           "FileSystem");
        if (!Ogre::PropertySystem::getSingletonPtr())
            properties.reset(new Ogre::PropertySystem());
        Ogre::CanvasTextSteps::defineFontClasses();
        Ogre::CanvasTextSteps::createFontSystem();
        Ogre::CanvasTextSteps::createFontManager();
        const std::string script = "Bench\n{\n type truetype\n source wqy-zenhei.ttc\n size 12\n}\n";
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("bench.fontdef", const_cast<char*>(script.data()),
                                                              script.size(), false, true));
        Ogre::FontManager::getSingletonPtr()->parseScript(stream, "");

        CEGUI::Ext::OgreRenderer::bootstrapSystem(*target);
        CEGUI::FontSystemFactory& factory = *CEGUI::Ext::OgreRenderer::getFontSystemFactory();
        engineFont = factory.create("BenchEngine", "Bench", "");
        static_cast<CEGUI::FontSystemFont*>(engineFont)->load();
        factory.addToFontManager(*engineFont);
        engineFont->notifyDisplaySizeChanged(CEGUI::Sizef(640, 480));
        freeType = &CEGUI::FontManager::getSingleton().createFreeTypeFont("BenchFreeType", 12, true, "wqy-zenhei.ttc");
        ready = true;
    }
};

GuiSetup& setup()
{
    static GuiSetup gui;
    return gui;
}

// 2,000 characters: runs of common CJK ideographs and of Latin letters and digits.
CEGUI::String benchText()
{
    CEGUI::String text;
    for (int i = 0; text.length() < 2000; ++i)
    {
        for (int j = 0; j < 12; ++j)
            text += static_cast<CEGUI::utf32>(0x4E00 + (i * 37 + j * 11) % 3000);
        for (int j = 0; j < 8; ++j)
            text += static_cast<CEGUI::utf32>("AbcXyz019"[(i + j) % 9]);
    }
    text.resize(2000);
    return text;
}

void drawGlyphs(benchmark::State& state, CEGUI::Font* GuiSetup::*which)
{
    GuiSetup& gui = setup();
    if (!gui.ready)
    {
        state.SkipWithError("no GL window (run under a display)");
        return;
    }
    CEGUI::Font& font = *(gui.*which);
    const CEGUI::String text = benchText();
    CEGUI::GeometryBuffer& buffer = CEGUI::System::getSingleton().getRenderer()->createGeometryBuffer();
    const CEGUI::ColourRect white(CEGUI::Colour(1, 1, 1, 1));
    // Glyph images are made on first use: not part of the measure.
    font.drawText(buffer, text, CEGUI::Vector2f(0, 0), nullptr, white);
    std::size_t quads = 0;
    for (auto _ : state)
    {
        buffer.reset();
        font.drawText(buffer, text, CEGUI::Vector2f(0, 0), nullptr, white);
        quads += buffer.getVertexCount() / 6;
    }
    state.counters["quads/s"] = benchmark::Counter(static_cast<double>(quads), benchmark::Counter::kIsRate);
    CEGUI::System::getSingleton().getRenderer()->destroyGeometryBuffer(buffer);
}

void BM_FontSystemFont(benchmark::State& state)
{
    drawGlyphs(state, &GuiSetup::engineFont);
}

void BM_CEGUIFreeTypeFont(benchmark::State& state)
{
    drawGlyphs(state, &GuiSetup::freeType);
}
} // namespace

BENCHMARK(BM_FontSystemFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CEGUIFreeTypeFont)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
