// 3,000 new CJK glyphs at 12 points into glyph pages through a logical font, plain and
// with a border plus a shadow, beside FreeType's own render of each glyph and a copy
// into a page buffer of the same layout (A4R4G4B4, 512 x 512, shelf rows), in one run.
// Also the CJK font's first size: metrics measured (no metric file) and read back.
#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/font/FreeTypeFontSize.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/FreeTypePhysicalFont.h"
#include "engine/canvas/font/LogicalFontInfo.h"
#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"
#include "engine/core/log/LogManager.h"
#include "engine/core/property/PropertySystem.h"

#include <OgrePixelFormat.h>
#include <OgreRoot.h>
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
constexpr int kGlyphs = 3000;
constexpr char16_t kFirst = 0x4E00;

struct Services
{
    Ogre::Ext::LogManager logs;
    std::unique_ptr<Ogre::Root> root;
    Ogre::Ext::FileSystemArchiveFactory fileSystem;
    Ogre::Ext::ArchiveManager archives;
    Ogre::BaseResourceGroupManager resources;
    Ogre::PropertySystem properties;
    std::filesystem::path folder;

    Services()
    {
        logs.Ogre::LogManager::createLog("bench.log", true, false, true);
        root.reset(new Ogre::Root("", "", ""));
        archives.addArchiveFactory(&fileSystem);
        resources.addResourceLocation("/usr/share/fonts/truetype/wqy", "FileSystem");
        char pattern[] = "/tmp/korv_fontbench_XXXXXX";
        folder = mkdtemp(pattern);
        std::filesystem::create_directory(folder / "config");
        if (chdir(folder.c_str()) != 0)
            std::abort();
        Ogre::CanvasTextSteps::defineFontClasses();
    }
    ~Services()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Services& services()
{
    static Services instance;
    return instance;
}

// A fresh font system (empty pages, metrics cached on disk after the first).
void startFontSystem()
{
    Ogre::FreeTypeFontSystem::destroyInstance();
    Ogre::CanvasTextSteps::createFontSystem();
    Ogre::FreeTypeFontSystem::getInstance()->setCurrentFontTextureFactory(Ogre::TOgreName("MemoryFontTexture"));
}

void glyphsIntoPages(benchmark::State& state, bool effects)
{
    services();
    for (auto _ : state)
    {
        state.PauseTiming();
        startFontSystem();
        Ogre::FreeTypeFontSystem& system = *Ogre::FreeTypeFontSystem::getInstance();
        system.loadPhysicalFont(Ogre::TOgreName("wqy-zenhei.ttc"), "wqy-zenhei.ttc");
        Ogre::LogicalFontInfo info(Ogre::TOgreName("Bench"));
        info.fontFamilyName = Ogre::TOgreName("wqy-zenhei.ttc");
        if (effects)
        {
            info.borderSize = Ogre::Vector2(1, 1);
            info.borderOffset = Ogre::Vector2(1, 1);
        }
        Ogre::LogicalFontPtr font = system.createLogicalFont(info);
        state.ResumeTiming();
        for (int i = 0; i < kGlyphs; ++i)
            benchmark::DoNotOptimize(font->getCharRenderable(static_cast<std::uint16_t>(kFirst + i)).get());
    }
    state.SetItemsProcessed(state.iterations() * kGlyphs);
    Ogre::FreeTypeFontSystem::destroyInstance();
}

void BM_GlyphsIntoPages_Plain(benchmark::State& state)
{
    glyphsIntoPages(state, false);
}
BENCHMARK(BM_GlyphsIntoPages_Plain)->Unit(benchmark::kMillisecond);

void BM_GlyphsIntoPages_BorderShadow(benchmark::State& state)
{
    glyphsIntoPages(state, true);
}
BENCHMARK(BM_GlyphsIntoPages_BorderShadow)->Unit(benchmark::kMillisecond);

// The peer: FreeType renders each glyph to a gray bitmap, which is packed into a page of
// the same layout with the same pixel packing.
void BM_FreeTypeRenderAndCopy(benchmark::State& state)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, &face) != 0)
    {
        state.SkipWithError("no wqy-zenhei.ttc");
        return;
    }
    FT_Set_Char_Size(face, 12 * 64, 12 * 64, 96, 96);
    std::vector<std::uint16_t> page(512 * 512);
    for (auto _ : state)
    {
        int x = 1, y = 1, rowHeight = 0;
        for (int i = 0; i < kGlyphs; ++i)
        {
            FT_Load_Char(face, kFirst + i, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT);
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
            if (x + w + 1 > 512)
            {
                x = 1;
                y += rowHeight + 1;
                rowHeight = 0;
            }
            if (y + h + 1 > 512)
                y = 1;
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c)
                {
                    const Ogre::ColourValue colour(1, 1, 1, bitmap.buffer[r * bitmap.pitch + c] / 255.0f);
                    Ogre::PixelUtil::packColour(colour, Ogre::PF_A4R4G4B4, &page[(y + r) * 512 + x + c]);
                }
            x += w + 1;
            rowHeight = std::max(rowHeight, h);
        }
        benchmark::DoNotOptimize(page.data());
    }
    state.SetItemsProcessed(state.iterations() * kGlyphs);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeRenderAndCopy)->Unit(benchmark::kMillisecond);

// The first size of the CJK font: measured (every character walked) with no metric
// file, read from the file once it exists.
void fontSizeStart(benchmark::State& state, bool cached)
{
    services();
    startFontSystem();
    Ogre::FreeTypeFontSystem& system = *Ogre::FreeTypeFontSystem::getInstance();
    const std::string metricFile = Ogre::FreeTypeFontSize::metricFileName("wqy-zenhei.ttc");
    for (auto _ : state)
    {
        state.PauseTiming();
        std::error_code ignored;
        if (!cached)
            std::filesystem::remove(metricFile, ignored);
        auto* font = new Ogre::FreeTypePhysicalFont(Ogre::TOgreName("wqy-zenhei.ttc"), &system);
        font->load(Ogre::BaseResourceGroupManager::getSingleton().openResource("wqy-zenhei.ttc"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(font->getFontSize(12, 12, 96, 96, false));
        state.PauseTiming();
        delete font;
        state.ResumeTiming();
    }
    Ogre::FreeTypeFontSystem::destroyInstance();
}

void BM_FontSizeStart_Cold(benchmark::State& state)
{
    fontSizeStart(state, false);
}
BENCHMARK(BM_FontSizeStart_Cold)->Unit(benchmark::kMillisecond);

void BM_FontSizeStart_Cached(benchmark::State& state)
{
    fontSizeStart(state, true);
}
BENCHMARK(BM_FontSizeStart_Cached)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
