// 500 entities with three head panels each (name block with a line, VIP icon, head icon)
// placed for one frame through the panels, beside setting the same elements' positions
// directly; the ratio of the two is the panels' cost.
#include "client/living/head/CFeetDownPanel.h"
#include "client/living/head/CHeadUpIconPanel.h"
#include "client/living/head/CVipIconPanel.h"
#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/HeadPanelPool.h"
#include "engine/canvas/overlay/OverlayElement.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
const int kEntities = 500;

struct Panels
{
    Panels()
    {
        HeadPanelEnv::setViewportSize(
            [](float& w, float& h)
            {
                w = 1280.0f;
                h = 1024.0f;
                return true;
            });
        HeadPanelEnv::setRootAdder([](Ogre::OverlayElement*) { return true; });
        HeadPanelEnv::setTextMeasure(
            [](const std::string&, const std::u16string& text, float& w, float& h)
            {
                w = 12.0f * static_cast<float>(text.size());
                h = 14.0f;
                return true;
            });
        for (int i = 0; i < kEntities; ++i)
        {
            Ogre::OverlayElement* anchor = nullptr;
            CFeetDownPanel* block = pool.createFeetDownPanel(nullptr, anchor);
            pool.createFeetDownText(nullptr, "entity", anchor, 0, 7, "Font9");
            block->setContentWidth(72.0f);
            panels.push_back(block);
            panels.push_back(pool.createVipIconPanel(nullptr, 1, 36));
            panels.push_back(pool.createHeadUpIconPanel(nullptr, 7));
            for (int k = 0; k < 3; ++k)
                anchors.push_back(panels[panels.size() - 3 + k]->getAnchor());
        }
    }
    ~Panels() { HeadPanelEnv::reset(); }

    HeadPanelPool pool;
    std::vector<CAnimation*> panels;
    std::vector<Ogre::OverlayElement*> anchors;
};

void placeThroughPanels(benchmark::State& state)
{
    Panels p;
    float t = 0.0f;
    for (auto _ : state)
    {
        t += 0.001f;
        for (std::size_t i = 0; i < p.panels.size(); ++i)
            p.panels[i]->setScreenPosition(0.1f + t + static_cast<float>(i % 97) * 0.008f, 0.4f + t);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(p.panels.size()));
}

void placeDirectly(benchmark::State& state)
{
    Panels p;
    float t = 0.0f;
    for (auto _ : state)
    {
        t += 0.001f;
        for (std::size_t i = 0; i < p.anchors.size(); ++i)
            p.anchors[i]->setPosition((0.1f + t + static_cast<float>(i % 97) * 0.008f) * 1280.0f - 18.0f,
                                      (0.4f + t) * 1024.0f + 10.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(p.anchors.size()));
}
} // namespace

BENCHMARK(placeThroughPanels);
BENCHMARK(placeDirectly);
BENCHMARK_MAIN();
