// The entity helper's tint step beside writing the same colours straight into the passes:
// 10 materials of 3 passes, three colour layers on the diffuse and one on the ambient
// channel, drawn half transparent (each technique keeps its depth pre-pass). Counters: µs
// per material and heap allocations per step.
#include "engine/animation/helper/EntityHelper.h"

#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"

namespace
{
const int kMaterials = 10;
const int kPasses = 3;

struct Setup
{
    Setup()
    {
        log.createLog("bench.log", true, false, true)->setLogDetail(Ogre::LL_LOW);
        root.reset(new Ogre::Root("", "", ""));
        for (int m = 0; m < kMaterials; ++m)
        {
            Ogre::MaterialPtr material =
                Ogre::MaterialManager::getSingleton().create("Tint" + std::to_string(m), "General");
            Ogre::Technique* technique =
                material->getNumTechniques() ? material->getTechnique(0) : material->createTechnique();
            while (technique->getNumPasses() < kPasses)
                technique->createPass();
            for (Ogre::Pass* pass : technique->getPasses())
            {
                pass->setDiffuse(Ogre::ColourValue(0.2f, 0.4f, 0.6f, 1.0f));
                helper.recordPass(pass);
            }
            techniques.push_back(technique);
            materials.push_back(material);
        }
        helper.setColorBlending(Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1), Ogre::EntityHelper::DIFFUSE,
                                Ogre::ColorBlending::BT_Replace, 1);
        helper.setColorBlending(Ogre::ColourValue(1, 0, 0, 1), Ogre::EntityHelper::DIFFUSE,
                                Ogre::ColorBlending::BT_Mul, 2);
        helper.setColorBlending(Ogre::ColourValue(0.1f, 0.1f, 0.1f, 0), Ogre::EntityHelper::DIFFUSE,
                                Ogre::ColorBlending::BT_Add, 3);
        helper.setColorBlending(Ogre::ColourValue(0.2f, 0.2f, 0.2f, 0), Ogre::EntityHelper::AMBIENT,
                                Ogre::ColorBlending::BT_Add, 1);
        helper.setTransparency(0.5f);
        for (Ogre::Technique* technique : techniques)
            helper.applyToTechnique(technique, true); // the depth pre-passes are made once
    }
    ~Setup()
    {
        materials.clear();
        techniques.clear();
    }

    Ogre::LogManager log;
    std::unique_ptr<Ogre::Root> root;
    Ogre::EntityHelper helper;
    std::vector<Ogre::MaterialPtr> materials;
    std::vector<Ogre::Technique*> techniques;
};

Setup& setup()
{
    static Setup* made = new Setup;
    return *made;
}

void HelperTintStep(benchmark::State& state)
{
    Setup& s = setup();
    const long before = g_allocations;
    for (auto _ : state)
        for (Ogre::Technique* technique : s.techniques)
            s.helper.applyToTechnique(technique, true);
    const long allocations = g_allocations - before;
    state.counters["time_per_material"] =
        benchmark::Counter(double(state.iterations()) * kMaterials, benchmark::Counter::kIsRate |
                                                                        benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = double(allocations) / double(state.iterations());
}
BENCHMARK(HelperTintStep)->Unit(benchmark::kMicrosecond);

// The floor: the same final colours written without layers or records.
void DirectPassColours(benchmark::State& state)
{
    Setup& s = setup();
    const Ogre::ColourValue diffuse(0.6f, 0.1f, 0.1f, 0.5f);
    const Ogre::ColourValue ambient(0.3f, 0.3f, 0.3f, 1.0f);
    const long before = g_allocations;
    for (auto _ : state)
        for (Ogre::Technique* technique : s.techniques)
            for (Ogre::Pass* pass : technique->getPasses())
            {
                pass->setDiffuse(diffuse);
                pass->setAmbient(ambient);
                benchmark::DoNotOptimize(pass);
            }
    const long allocations = g_allocations - before;
    state.counters["time_per_material"] =
        benchmark::Counter(double(state.iterations()) * kMaterials, benchmark::Counter::kIsRate |
                                                                        benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = double(allocations) / double(state.iterations());
}
BENCHMARK(DirectPassColours)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
