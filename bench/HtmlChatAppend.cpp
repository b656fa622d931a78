// Chat into a window: 10,000 coloured lines into an HtmlCtrl that keeps 200 lines
// (append, trim the oldest, lay out), beside a CEGUI Listbox appending the same lines
// as plain text items and removing the oldest beyond 200, in the same run. Both on
// the null renderer with a real FreeType font; the time per iteration is per line.
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlModule.h"
#include "gui/html/HtmlSchemeReader.h"

#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/canvas/html/TagDiv.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>
#include <OgreLogManager.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
const int LINES = 10000;
const int KEEP = 200;

const char* const LISTBOX_LOOK = R"(<?xml version="1.0" ?>
<Falagard version="7">
  <WidgetLook name="Bench/Listbox">
    <NamedArea name="ItemRenderingArea"><Area>
      <Dim type="LeftEdge"><AbsoluteDim value="0" /></Dim><Dim type="TopEdge"><AbsoluteDim value="0" /></Dim>
      <Dim type="Width"><UnifiedDim scale="1" offset="-12" type="Width" /></Dim>
      <Dim type="Height"><UnifiedDim scale="1" type="Height" /></Dim></Area></NamedArea>
    <Child type="Korvellin/VScrollbar" nameSuffix="__auto_vscrollbar__"><Area>
      <Dim type="LeftEdge"><UnifiedDim scale="1" offset="-12" type="Width" /></Dim><Dim type="TopEdge"><AbsoluteDim value="0" /></Dim>
      <Dim type="Width"><AbsoluteDim value="12" /></Dim><Dim type="Height"><UnifiedDim scale="1" type="Height" /></Dim></Area></Child>
    <Child type="Korvellin/HScrollbar" nameSuffix="__auto_hscrollbar__"><Area>
      <Dim type="LeftEdge"><AbsoluteDim value="0" /></Dim><Dim type="TopEdge"><UnifiedDim scale="1" offset="-12" type="Height" /></Dim>
      <Dim type="Width"><UnifiedDim scale="1" offset="-12" type="Width" /></Dim><Dim type="Height"><AbsoluteDim value="12" /></Dim></Area></Child>
    <StateImagery name="Enabled" /><StateImagery name="Disabled" />
  </WidgetLook>
</Falagard>)";

const char* const COLOURS[] = {"ded8c7", "ff0000", "00ff00", "5cacee"};

std::string plainLine(int i)
{
    return "[Player" + std::to_string(i) + "]: meet at the east gate after the raid, bring potions";
}

std::string htmlLine(int i)
{
    return "<font color=\"#" + std::string(COLOURS[i % 4]) + "\">" + plainLine(i) + "</font><br/>";
}

// CEGUI's own logger would write CEGUI.log into the working folder.
class QuietLogger : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};

struct Gui
{
    Gui()
    {
        logs.createLog("bench.log", true, false, true);
        html.initialise();
        new QuietLogger();
        CEGUI::NullRenderer::bootstrapSystem();
        auto* provider =
            static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
        provider->setResourceGroupDirectory("html", KORV_HTML_DATA_DIR);
        provider->setResourceGroupDirectory("fonts", "/usr/share/fonts/truetype/dejavu/");
        CEGUI::WidgetLookManager::setDefaultResourceGroup("html");
        CEGUI::HtmlModule::initialise();
        CEGUI::SchemeManager::getSingleton().createFromFile("Html.scheme", "html");
        CEGUI::HtmlSchemeReader::loadScheme("Html.scheme", "html");
        CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromString(LISTBOX_LOOK);
        CEGUI::WindowFactoryManager::getSingleton().addFalagardWindowMapping("Bench/Listbox", "CEGUI/Listbox",
                                                                            "Bench/Listbox", "Core/Listbox");
        CEGUI::Font& font =
            CEGUI::FontManager::getSingleton().createFreeTypeFont("Bench", 12.0f, true, "DejaVuSans.ttf", "fonts");
        CEGUI::System::getSingleton().getDefaultGUIContext().setDefaultFont(&font);
    }
    Ogre::LogManager logs;
    Ogre::HtmlSystem html;
};

Gui& gui()
{
    static Gui instance;
    return instance;
}

CEGUI::Window* sized(CEGUI::Window* window)
{
    window->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(0, 400), CEGUI::UDim(0, 300)));
    return window;
}

void BM_HtmlCtrlChatAppend(benchmark::State& state)
{
    gui();
    auto* control = static_cast<CEGUI::HtmlCtrl*>(
        sized(CEGUI::WindowManager::getSingleton().createWindow("CEGUI/HtmlCtrl", "Chat")));
    control->setMaxLinesPerFilter(KEEP);
    int i = 0;
    for (auto _ : state)
        control->addFilteredHtmlString(htmlLine(i++), 1);
    state.counters["top_elements"] = control->getDocument()->getRootTag()->getChildCount();
    CEGUI::WindowManager::getSingleton().destroyWindow(control);
    CEGUI::WindowManager::getSingleton().cleanDeadPool();
}
BENCHMARK(BM_HtmlCtrlChatAppend)->Iterations(LINES)->Unit(benchmark::kMicrosecond);

void BM_ListboxChatAppend(benchmark::State& state)
{
    gui();
    auto* list = static_cast<CEGUI::Listbox*>(
        sized(CEGUI::WindowManager::getSingleton().createWindow("Bench/Listbox", "List")));
    int i = 0;
    for (auto _ : state) {
        list->addItem(new CEGUI::ListboxTextItem(plainLine(i++)));
        if (list->getItemCount() > static_cast<size_t>(KEEP))
            list->removeItem(list->getListboxItemFromIndex(0));
    }
    state.counters["items"] = static_cast<double>(list->getItemCount());
    CEGUI::WindowManager::getSingleton().destroyWindow(list);
    CEGUI::WindowManager::getSingleton().cleanDeadPool();
}
BENCHMARK(BM_ListboxChatAppend)->Iterations(LINES)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
