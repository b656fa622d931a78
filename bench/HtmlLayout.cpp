// A 200-line chat document (font, colour and link per line) through the HTML layout
// engine: parse and layout per appended line, and a full re-layout after a width
// change. Beside it CEGUI parses the same lines written in its colour tags
// (BasicRenderedStringParser) and word-wraps them (a word-wrapped FormattedRenderedString)
// with a real FreeType font on the null renderer. Ours measures through a fixed-metric
// render interface, so the figures compare the engines' own work.
#include "engine/canvas/html/HtmlCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/HtmlSystem.h"

#include <CEGUI/BasicRenderedStringParser.h>
#include <CEGUI/CEGUI.h>
#include <CEGUI/LeftAlignedRenderedString.h>
#include <CEGUI/RenderedStringWordWrapper.h>
#include <CEGUI/RendererModules/Null/Renderer.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const int LINES = 200;

class FixedMetrics : public Ogre::HtmlRenderInterface
{
public:
    void getImageSize(const std::u16string&, int& width, int& height) override { width = height = 16; }
    void measureText(const std::u16string&, const std::u16string& text, int& width, int& height) override
    {
        width = static_cast<int>(text.size()) * 7;
        height = 14;
    }
    int getFontHeight(const std::u16string&) override { return 14; }
    Ogre::HtmlCell* createCell(Ogre::TagBase*) override { return nullptr; }
    void drawImage(const std::u16string&, int, int, int, int, float, float, float, float) override {}
    void drawText(const std::u16string&, int, int, int, int, const std::u16string&, const Ogre::HtmlColour&,
                  int) override
    {
    }
};

const char* const COLOURS[] = {"ded8c7", "ff0000", "00ff00", "5cacee"};

std::u16string htmlLine(int i)
{
    const std::string text = "<font name=\"Font4\" color=\"#" + std::string(COLOURS[i % 4]) + "\">[Player" +
                             std::to_string(i) + "]: meet at the east gate after the raid, bring potions " +
                             "</font><a href=\"item:" + std::to_string(i) + "\" id=\"" + std::to_string(i) +
                             "\" value=\"v\"><font color=\"#ffff00\">[Sword of Dawn]</font></a><br/>";
    return std::u16string(text.begin(), text.end());
}

CEGUI::String ceguiLine(int i)
{
    return "[colour='FF" + CEGUI::String(COLOURS[i % 4]) + "'][Player" + CEGUI::PropertyHelper<int>::toString(i) +
           "]: meet at the east gate after the raid, bring potions [colour='FFFFFF00'][Sword of Dawn]";
}

struct HtmlSetup
{
    Ogre::HtmlSystem system;
    FixedMetrics metrics;
    HtmlSetup() { system.initialise(); }
};

HtmlSetup& htmlSetup()
{
    static HtmlSetup setup;
    return setup;
}

struct CeguiSetup
{
    CEGUI::Font* font = nullptr;
    CeguiSetup()
    {
        CEGUI::NullRenderer::bootstrapSystem();
        auto* provider =
            static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
        provider->setResourceGroupDirectory("fonts", "/usr/share/cegui-0.8.7/fonts/");
        font = &CEGUI::FontManager::getSingleton().createFreeTypeFont("DejaVuSans-10", 10.0f, true, "DejaVuSans.ttf",
                                                                       "fonts");
    }
};

CeguiSetup& ceguiSetup()
{
    static CeguiSetup setup;
    return setup;
}

void BM_HtmlAppendLine(benchmark::State& state)
{
    HtmlSetup& setup = htmlSetup();
    std::vector<std::u16string> lines;
    for (int i = 0; i < LINES; ++i)
        lines.push_back(htmlLine(i));
    for (auto _ : state)
    {
        Ogre::HtmlDocument document;
        document.setRenderInterface(&setup.metrics);
        document.setDefaultFont(u"Font4", Ogre::HtmlColour::white());
        document.setWidth(400);
        for (const auto& line : lines)
        {
            document.addHtml(line);
            document.layout(true);
        }
        benchmark::DoNotOptimize(document.getContentHeight());
    }
    state.SetItemsProcessed(state.iterations() * LINES);
    state.counters["us_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * LINES), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}

void BM_HtmlRelayoutAfterWidthChange(benchmark::State& state)
{
    HtmlSetup& setup = htmlSetup();
    Ogre::HtmlDocument document;
    document.setRenderInterface(&setup.metrics);
    document.setDefaultFont(u"Font4", Ogre::HtmlColour::white());
    for (int i = 0; i < LINES; ++i)
        document.addHtml(htmlLine(i));
    int width = 400;
    for (auto _ : state)
    {
        width = width == 400 ? 300 : 400;
        document.rebuildCells();
        document.setWidth(width);
        document.layout(true);
        benchmark::DoNotOptimize(document.getContentHeight());
    }
}

void BM_CeguiParseAndWrapLine(benchmark::State& state)
{
    CeguiSetup& setup = ceguiSetup();
    CEGUI::BasicRenderedStringParser parser;
    std::vector<CEGUI::String> lines;
    for (int i = 0; i < LINES; ++i)
        lines.push_back(ceguiLine(i));
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<CEGUI::RenderedString>> strings;
        std::vector<std::unique_ptr<CEGUI::RenderedStringWordWrapper<CEGUI::LeftAlignedRenderedString>>> wrapped;
        float height = 0.0f;
        for (const auto& line : lines)
        {
            strings.emplace_back(new CEGUI::RenderedString(parser.parse(line, setup.font, nullptr)));
            wrapped.emplace_back(new CEGUI::RenderedStringWordWrapper<CEGUI::LeftAlignedRenderedString>(*strings.back()));
            wrapped.back()->format(nullptr, CEGUI::Sizef(400.0f, 1000.0f));
            height += wrapped.back()->getVerticalExtent(nullptr);
        }
        benchmark::DoNotOptimize(height);
    }
    state.SetItemsProcessed(state.iterations() * LINES);
    state.counters["us_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * LINES), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}

void BM_CeguiRewrapAfterWidthChange(benchmark::State& state)
{
    CeguiSetup& setup = ceguiSetup();
    CEGUI::BasicRenderedStringParser parser;
    std::vector<std::unique_ptr<CEGUI::RenderedString>> strings;
    std::vector<std::unique_ptr<CEGUI::RenderedStringWordWrapper<CEGUI::LeftAlignedRenderedString>>> wrapped;
    for (int i = 0; i < LINES; ++i)
    {
        strings.emplace_back(new CEGUI::RenderedString(parser.parse(ceguiLine(i), setup.font, nullptr)));
        wrapped.emplace_back(new CEGUI::RenderedStringWordWrapper<CEGUI::LeftAlignedRenderedString>(*strings.back()));
    }
    float width = 400.0f;
    for (auto _ : state)
    {
        width = width == 400.0f ? 300.0f : 400.0f;
        float height = 0.0f;
        for (auto& line : wrapped)
        {
            line->format(nullptr, CEGUI::Sizef(width, 1000.0f));
            height += line->getVerticalExtent(nullptr);
        }
        benchmark::DoNotOptimize(height);
    }
}
} // namespace

BENCHMARK(BM_HtmlAppendLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CeguiParseAndWrapLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlRelayoutAfterWidthChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CeguiRewrapAfterWidthChange)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
