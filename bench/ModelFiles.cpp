// Model files: a 40-object template of entity objects copied the way every model view
// gets its tree (written to memory and read back) beside building the same tree with
// the factory and setting its fields by hand; and the bundled sample files read into
// template trees.
#include "engine/core/object/TObjectFactory.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/EObjectResource.h"
#include "engine/sceneobjects/EObjectSystem.h"

#include <OgreDataStream.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using Ogre::EEntityObject;
using Ogre::EObject;
using Ogre::TOgreName;

namespace
{
const int kObjects = 40;

struct Engine
{
    Engine()
    {
        logs.createLog("bench.log", true, false, true)->setLogDetail(Ogre::LL_LOW);
        Ogre::OgreObject::registerOgreFactory(EEntityObject::getStaticClassInfo(), &entities);
        groups.reset(new Ogre::ResourceGroupManager());
        system.reset(new Ogre::EObjectSystem());
    }
    Ogre::LogManager logs;
    Ogre::TObjectFactory<EEntityObject> entities;
    std::unique_ptr<Ogre::ResourceGroupManager> groups;
    std::unique_ptr<Ogre::EObjectSystem> system;
};

Engine& engine()
{
    static Engine e;
    return e;
}

EEntityObject* part(int i)
{
    auto* object = new EEntityObject(TOgreName("part", i));
    object->setMeshName(TOgreName("part" + std::to_string(i) + ".mesh"));
    object->setAttachBoneName(TOgreName("Bone" + std::to_string(i % 6)));
    object->getOffset().position = Ogre::Vector3(float(i), 1, 2);
    return object;
}

void BM_CopyTemplateBySerialisation(benchmark::State& state)
{
    engine();
    std::unique_ptr<EEntityObject> root(part(0));
    for (int i = 1; i < kObjects; ++i)
        root->addChild(part(i));
    for (auto _ : state)
    {
        EObject* copy = EObject::castFrom(root->clone());
        benchmark::DoNotOptimize(copy);
        Ogre::EObjectResource::destroyTree(copy);
    }
    Ogre::EObjectResource::destroyTree(root.release());
}
BENCHMARK(BM_CopyTemplateBySerialisation);

void BM_BuildTreeByFactory(benchmark::State& state)
{
    engine();
    for (auto _ : state)
    {
        EEntityObject* root = part(0);
        for (int i = 1; i < kObjects; ++i)
            root->addChild(part(i));
        benchmark::DoNotOptimize(root);
        Ogre::EObjectResource::destroyTree(root);
    }
}
BENCHMARK(BM_BuildTreeByFactory);

void BM_ReadSampleModelFiles(benchmark::State& state)
{
    Engine& e = engine();
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KORV_CLIENT_DATA) + "/media/models"))
        if (entry.path().extension() == ".eqs")
        {
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().filename().string(),
                               std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
    if (files.empty())
        state.SkipWithError("no sample model files");
    for (auto _ : state)
    {
        for (auto& file : files)
        {
            Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(file.first, &file.second[0], file.second.size()));
            e.system->parseScript(stream, "General");
        }
        state.PauseTiming();
        e.system->removeAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_ReadSampleModelFiles);
} // namespace

BENCHMARK_MAIN();
