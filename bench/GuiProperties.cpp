// GUI properties over 10,000 windows: by name through CEGUI, through the engine mirrors
// (typed and text) and the direct setter in the same run; window creation with the
// client's additions against plain CEGUI, time and heap per window.
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "gui/widgets/WidgetRegistration.h"
#include "gui/widgets/WindowExtensions.h"
#include "gui/widgets/property/WindowProxy.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <vector>

namespace {
constexpr int kWindows = 10000;

struct Gui
{
    Ogre::PropertySystem engine;
    std::vector<CEGUI::Window*> windows;

    Gui()
    {
        CEGUI::DefaultLogger* log = new CEGUI::DefaultLogger();
        log->setLoggingLevel(CEGUI::Errors);
        log->setLogFilename("bench-gui.log");
        CEGUI::NullRenderer& renderer = CEGUI::NullRenderer::create();
        renderer.setDisplaySize(CEGUI::Sizef(800, 600));
        CEGUI::System::create(renderer);
        CEGUI::WidgetRegistration::registerAll();
        for (int i = 0; i < kWindows; ++i)
            windows.push_back(CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow"));
    }

    static Gui& get()
    {
        static Gui gui;
        return gui;
    }
};

const Ogre::Property& mirror(const char* name)
{
    Gui& gui = Gui::get();
    CEGUI::WindowProxy* proxy = CEGUI::WindowProxy::of(gui.windows.front());
    return *proxy->getPropertySet()->findOwnProperty(Ogre::TOgreName(name));
}

void BM_CeguiSetPropertyByName(benchmark::State& state)
{
    Gui& gui = Gui::get();
    for (auto _ : state)
        for (CEGUI::Window* w : gui.windows)
            w->setProperty("Alpha", "0.5");
    state.SetItemsProcessed(state.iterations() * kWindows);
}
BENCHMARK(BM_CeguiSetPropertyByName);

void BM_CeguiGetPropertyByName(benchmark::State& state)
{
    Gui& gui = Gui::get();
    for (auto _ : state)
        for (CEGUI::Window* w : gui.windows)
            benchmark::DoNotOptimize(w->getProperty("Alpha"));
    state.SetItemsProcessed(state.iterations() * kWindows);
}
BENCHMARK(BM_CeguiGetPropertyByName);

void BM_DirectSetter(benchmark::State& state)
{
    Gui& gui = Gui::get();
    for (auto _ : state)
        for (CEGUI::Window* w : gui.windows)
            w->setAlpha(0.5f);
    state.SetItemsProcessed(state.iterations() * kWindows);
}
BENCHMARK(BM_DirectSetter);

void BM_TypedMirrorSet(benchmark::State& state)
{
    Gui& gui = Gui::get();
    const Ogre::Property& alpha = mirror("Alpha");
    std::vector<void*> proxies;
    for (CEGUI::Window* w : gui.windows)
        proxies.push_back(CEGUI::WindowProxy::of(w)->getPropertyBase());
    const float value = 0.5f;
    for (auto _ : state)
        for (void* proxy : proxies)
            alpha.setValue(proxy, &value);
    state.SetItemsProcessed(state.iterations() * kWindows);
}
BENCHMARK(BM_TypedMirrorSet);

void BM_TypedMirrorGet(benchmark::State& state)
{
    Gui& gui = Gui::get();
    const Ogre::Property& alpha = mirror("Alpha");
    std::vector<void*> proxies;
    for (CEGUI::Window* w : gui.windows)
        proxies.push_back(CEGUI::WindowProxy::of(w)->getPropertyBase());
    float value = 0.0f;
    for (auto _ : state)
        for (void* proxy : proxies) {
            alpha.getValue(proxy, &value);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * kWindows);
}
BENCHMARK(BM_TypedMirrorGet);

void BM_StringMirrorSet(benchmark::State& state)
{
    Gui& gui = Gui::get();
    Ogre::Property& tooltip = const_cast<Ogre::Property&>(mirror("TooltipText"));
    std::vector<void*> proxies;
    for (CEGUI::Window* w : gui.windows)
        proxies.push_back(CEGUI::WindowProxy::of(w)->getPropertyBase());
    for (auto _ : state)
        for (void* proxy : proxies)
            tooltip.fromString("hint", proxy);
    state.SetItemsProcessed(state.iterations() * kWindows);
}
BENCHMARK(BM_StringMirrorSet);

// Creation with the client's additions (properties, side table, class look-up) and without.
void createWindows(benchmark::State& state, bool extended)
{
    Gui::get();
    if (!extended)
        CEGUI::WindowExtensions::uninstall();
    CEGUI::WindowManager& manager = CEGUI::WindowManager::getSingleton();
    std::size_t heap = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        std::vector<CEGUI::Window*> made;
        for (int i = 0; i < 1000; ++i) {
            CEGUI::Window* w = manager.createWindow("DefaultWindow");
            if (extended)
                CEGUI::WindowProxy::of(w)->getPropertySet();
            made.push_back(w);
        }
        heap = mallinfo2().uordblks - before;
        state.PauseTiming();
        for (CEGUI::Window* w : made)
            manager.destroyWindow(w);
        manager.cleanDeadPool();
        state.ResumeTiming();
    }
    if (!extended)
        CEGUI::WindowExtensions::install();
    state.counters["heap_bytes_per_window"] = static_cast<double>(heap) / 1000.0;
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_CreateWindowExtended(benchmark::State& state) { createWindows(state, true); }
BENCHMARK(BM_CreateWindowExtended);
void BM_CreateWindowPlainCegui(benchmark::State& state) { createWindows(state, false); }
BENCHMARK(BM_CreateWindowPlainCegui);
}  // namespace

BENCHMARK_MAIN();
