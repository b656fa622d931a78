// The sample models through the display layer: model files read into template trees,
// copies loaded on the work queue, entities and meshes made on the main thread.
#include "../glstart/ClientWindowFixture.h"
#include "KorvTestPath.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/display/camera/ICameraWrapper.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/plugin/RuntimeModelDump.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/render/batch/BatchEntity.h"
#include "engine/render/pick/SelectorBinding.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EObjectResourceCollector.h"
#include "engine/sceneobjects/EObjectSystem.h"
#include "engine/sceneobjects/ESelectorObject.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreMesh.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreMaterialManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTagPoint.h>
#include <OgreVertexIndexData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <mutex>
#include <thread>

using namespace DisplayTest;
using Ogre::TOgreName;

namespace
{
// Records the thread every mesh and material is made on.
class CreationThreads : public Ogre::ResourceGroupListener
{
public:
    void resourceCreated(const Ogre::ResourcePtr&) override
    {
        std::lock_guard<std::mutex> hold(lock);
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex lock;
    std::vector<std::thread::id> threads;
};

class SampleModelsGlTest : public ClientWindowFixture
{
protected:
    void SetUp() override
    {
        ClientWindowFixture::SetUp();
        const std::string data = KORV_DATA_DIR;
        writeFile("config/resources.cfg",
                  "[General]\nFileSystem=" + data + "/media/core\nFileSystem=" + data + "/media/models\n");
        ASSERT_TRUE(start());
        Ogre::ResourceGroupManager::getSingleton().addResourceGroupListener(&m_threads);
    }
    void TearDown() override
    {
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            groups->removeResourceGroupListener(&m_threads);
        ClientWindowFixture::TearDown();
    }

    Ogre::IModelViewWrapper* loaded(const char* name, const char* model)
    {
        Ogre::IModelViewWrapper* view =
            m_layer->getModelViewManagerWrapper()->createCharacter(Ogre::TOgreName(name), Ogre::TOgreName(model), 1);
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        view->setMoveMode(2, 0.0f);
        for (int frame = 0; frame < 200 && !view->isModelLoaded(); ++frame)
        {
            m_layer->getRenderer()->renderOneFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(view->isModelLoaded()) << model;
        return view;
    }

    static Ogre::Entity* entityOf(Ogre::IModelViewWrapper* view)
    {
        auto* instance = dynamic_cast<Ogre::ModelViewInstanceController*>(
            view->getView()->getController(Ogre::MVC_INSTANCE));
        return instance ? instance->getEntity() : nullptr;
    }

    Ogre::Image capture()
    {
        Ogre::IRenderer* renderer = m_layer->getRenderer();
        renderer->beginScreenCapture();
        const Ogre::ScreenCapture shot = renderer->captureScreen(0, 0, 320, 240, "png");
        Ogre::DataStreamPtr stream(
            new Ogre::MemoryDataStream(const_cast<char*>(shot.bytes.data()), shot.bytes.size()));
        Ogre::Image image;
        image.load(stream, "png");
        return image;
    }

    static int pixelsNear(const Ogre::Image& image, std::uint32_t rgb)
    {
        const Ogre::ColourValue colour(((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f,
                                       (rgb & 0xff) / 255.0f);
        int count = 0;
        for (std::uint32_t y = 0; y < image.getHeight(); ++y)
            for (std::uint32_t x = 0; x < image.getWidth(); ++x)
            {
                const Ogre::ColourValue c = image.getColourAt(x, y, 0);
                count += std::fabs(c.r - colour.r) + std::fabs(c.g - colour.g) + std::fabs(c.b - colour.b) < 0.06f;
            }
        return count;
    }

    void lookAt(const Ogre::Vector3& from, const Ogre::Vector3& to)
    {
        Ogre::Camera* camera = m_layer->getCamera();
        camera->getParentSceneNode()->setPosition(from);
        camera->getParentSceneNode()->lookAt(to, Ogre::Node::TS_WORLD);
        camera->setNearClipDistance(1.0f);
        camera->setFarClipDistance(5000.0f);
    }

    CreationThreads m_threads;
};
} // namespace

TEST_F(SampleModelsGlTest, NpcStandsWithItsSwordInItsHandInItsOwnColours)
{
    ASSERT_NE(Ogre::EObjectSystem::getSingletonPtr(), nullptr);
    Ogre::IModelViewWrapper* npc = loaded("npc", "SampleNpc.eqs");
    ASSERT_NE(npc, nullptr);
    npc->setPosition(Ogre::Vector3::ZERO);
    Ogre::Entity* body = entityOf(npc);
    ASSERT_NE(body, nullptr);
    EXPECT_NE(Ogre::Ext::BatchEntity::of(body), nullptr);
    EXPECT_EQ(body->getName().rfind("_mesh_model_", 0), 0u) << body->getName();
    EXPECT_EQ(body->getQueryFlags(), 0x800014u);
    EXPECT_EQ(body->getMesh()->getName(), "SampleNpc.mesh");
    ASSERT_TRUE(body->hasSkeleton());

    // The three parts and the sword's three are each drawn as one merged geometry.
    ASSERT_NE(Ogre::Ext::BatchEntity::of(body), nullptr);
    EXPECT_EQ(Ogre::Ext::BatchEntity::of(body)->getNumBatchRenderables(), 1u);

    // "Stand" plays through the model's animation tree.
    EXPECT_EQ(m_log.count("找不到节点树资源"), 0);
    ASSERT_NE(Ogre::EEntityObject::getAnimTree(body), nullptr);
    EXPECT_TRUE(Ogre::EEntityObject::getAnimTree(body)->isAutoUpdateAnimation());

    // The sword hangs on the hand bone.
    ASSERT_EQ(body->getAttachedObjects().size(), 1u);
    auto* sword = dynamic_cast<Ogre::Entity*>(body->getAttachedObjects().front());
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(Ogre::Ext::BatchEntity::of(sword), nullptr);
    EXPECT_EQ(Ogre::Ext::BatchEntity::of(sword)->getNumBatchRenderables(), 1u);
    EXPECT_EQ(sword->getMesh()->getName(), "SampleSword.mesh");
    ASSERT_TRUE(sword->isParentTagPoint());
    EXPECT_EQ(static_cast<Ogre::TagPoint*>(sword->getParentNode())->getParent()->getName(), "Hand_R");

    lookAt(Ogre::Vector3(0, 90, 450), Ogre::Vector3(0, 90, 0));
    m_layer->getRenderer()->renderOneFrame();
    m_layer->getRenderer()->renderOneFrame();
    const Ogre::Image image = capture();
    if (const char* dump = std::getenv("KORV_DUMP_CAPTURE"))
        const_cast<Ogre::Image&>(image).save(dump);
    // The texture's stripes: head, body, legs; and the blade.
    for (std::uint32_t colour : {0xe8b896u, 0x2e9e4au, 0x7a4a24u, 0xd8e4f0u})
        EXPECT_GT(pixelsNear(image, colour), 20) << std::hex << colour;

    // "Stand" sways the body: a picture half a second later differs.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500))
    {
        m_layer->getRenderer()->renderOneFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const Ogre::Image later = capture();
    int changed = 0;
    for (std::uint32_t y = 0; y < image.getHeight(); ++y)
        for (std::uint32_t x = 0; x < image.getWidth(); ++x)
            changed += image.getColourAt(x, y, 0) != later.getColourAt(x, y, 0);
    EXPECT_GT(changed, 10);

    for (std::thread::id thread : m_threads.threads)
        EXPECT_EQ(thread, std::this_thread::get_id()) << "resources are made on the main thread only";
    EXPECT_FALSE(m_threads.threads.empty());
}

TEST_F(SampleModelsGlTest, UnknownModelStandsInAsTheGreyBox)
{
    Ogre::IModelViewWrapper* ghost = loaded("ghost", "nope.eqs");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(m_log.count("找不到模型EQS[nope.eqs]，现使用default.eqs代替。"), 1);
    Ogre::Entity* box = entityOf(ghost);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMesh()->getName(), "default.mesh");
}

TEST_F(SampleModelsGlTest, EqualCompositionsAreBuiltOnceWhileSomeoneHoldsThem)
{
    // The counters are the process's: ctest runs each test in a fresh one.
    const std::uint32_t hits = Ogre::EBodyComposerObject::getCacheHits();
    const std::uint32_t misses = Ogre::EBodyComposerObject::getCacheMisses();
    // The monster is one entity: one composition a model.
    Ogre::IModelViewWrapper* first = loaded("first", "SampleMonster.eqs");
    Ogre::IModelViewWrapper* second = loaded("second", "SampleMonster.eqs");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Ogre::Entity* a = entityOf(first);
    Ogre::Entity* b = entityOf(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Ogre::Ext::BatchEntity::of(a)->getBatchOptimiseResult(), Ogre::Ext::BatchEntity::of(b)->getBatchOptimiseResult());
    EXPECT_EQ(Ogre::EBodyComposerObject::getCacheHits() - hits, 1u);
    EXPECT_EQ(Ogre::EBodyComposerObject::getCacheMisses() - misses, 1u);
    if (hits == 0 && misses == 0)
        EXPECT_EQ(Ogre::EBodyComposerObject::getCacheStatistics(),
                  "BatchOptimiseCache Cached[1] Hit[1] Miss[1] HitRate[50%]");

    Ogre::IModelViewManagerWrapper* characters = m_layer->getModelViewManagerWrapper();
    characters->destroyModelView(first);
    characters->destroyModelView(second);
    for (int frame = 0; frame < 50 && Ogre::EBodyComposerObject::getCacheCount() != 0; ++frame)
    {
        m_layer->getRenderer()->renderOneFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Ogre::EBodyComposerObject::getCacheCount(), 0u) << "the last holder took the entry";
    loaded("third", "SampleMonster.eqs");
    EXPECT_EQ(Ogre::EBodyComposerObject::getCacheMisses() - misses, 2u);
}

TEST_F(SampleModelsGlTest, LayersDecideWhichPartsAreComposed)
{
    Ogre::IModelViewWrapper* hero = loaded("hero", "SampleHero.eqs");
    ASSERT_NE(hero, nullptr);
    const Ogre::MeshPtr mesh = entityOf(hero)->getMesh();
    auto layer = [](std::int32_t operation, std::int32_t number, const char* sub = "") {
        Ogre::EBodyLayer l;
        l.operation = operation;
        l.layer = number;
        l.subEntityName = *sub ? TOgreName(sub) : TOgreName();
        return l;
    };
    using L = Ogre::EBodyLayer;
    struct Case
    {
        const char* what;
        std::vector<Ogre::EBodyLayer> layers;
        std::size_t vertices; // 24 a part
    };
    // One part alone is no batch (the entity draws it itself): pairs show what is composed.
    const Case cases[] = {
        {"no layers", {}, 72},
        {"hide all, then show two",
         {layer(L::EBO_HideAllSubEntities, 0), layer(L::EBO_ShowSubEntity, 0, "head"),
          layer(L::EBO_ShowSubEntity, 0, "body")},
         48},
        {"hide all above the shows",
         {layer(L::EBO_HideAllSubEntities, 1), layer(L::EBO_ShowSubEntity, 0, "head"),
          layer(L::EBO_ShowSubEntity, 0, "body")},
         0},
        {"unnamed operations", {layer(7, 0, "head"), layer(8, 0, "legs")}, 72},
        {"hide one", {layer(L::EBO_HideSubEntity, 0, "legs")}, 48},
    };
    for (const Case& c : cases)
    {
        Ogre::EBodyComposerObject::RequestData request;
        request.meshName = TOgreName("SampleHero.mesh");
        request.layers = c.layers;
        std::stable_sort(request.layers.begin(), request.layers.end(),
                         [](const L& a, const L& b) { return a.layer < b.layer; });
        // Held as a composer holds it, so the last holder takes the cache entry.
        Ogre::EBodyComposerObject::ResponseData holder;
        holder.result = Ogre::EBodyComposerObject::compose(request, mesh);
        holder.request = request;
        ASSERT_NE(holder.result, nullptr);
        std::size_t vertices = 0;
        for (const auto& geometry : holder.result->batch->geometries)
            vertices += geometry.vertexData->vertexCount;
        EXPECT_EQ(vertices, c.vertices) << c.what;
        holder.reset();
    }
}

namespace
{
// The window pixel a world point is drawn at.
std::pair<int, int> screenPoint(Ogre::Camera* camera, const Ogre::Vector3& point, int width, int height)
{
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * point);
    return {int((ndc.x * 0.5f + 0.5f) * float(width)), int((0.5f - ndc.y * 0.5f) * float(height))};
}

TEST_F(SampleModelsGlTest, PicksNameTheCharacterUnderThePointAndEveryOneInTheRectangle)
{
    Ogre::IModelViewWrapper* npc = loaded("npc", "SampleNpc.eqs");
    Ogre::IModelViewWrapper* monster = loaded("monster", "SampleMonster.eqs");
    ASSERT_TRUE(npc && monster);
    npc->setPosition(Ogre::Vector3(-80, 0, 0));
    monster->setPosition(Ogre::Vector3(80, 0, 0));
    lookAt(Ogre::Vector3(0, 90, 450), Ogre::Vector3(0, 60, 0));
    m_layer->getRenderer()->renderOneFrame();

    Ogre::ICameraWrapper* cameras = m_layer->getCameraWrapper();
    Ogre::Camera* camera = m_layer->getCamera();
    const auto onNpc = screenPoint(camera, Ogre::Vector3(-80, 60, 0), 320, 240);
    const auto onMonster = screenPoint(camera, Ogre::Vector3(80, 30, 0), 320, 240);
    const auto between = screenPoint(camera, Ogre::Vector3(0, 60, 0), 320, 240);
    EXPECT_EQ(cameras->pickModelView(onNpc.first, onNpc.second, nullptr, 0xFFFFFFFFu), npc);
    EXPECT_EQ(cameras->pickModelView(onMonster.first, onMonster.second, nullptr, 0xFFFFFFFFu), monster);
    EXPECT_EQ(cameras->pickModelView(between.first, between.second, nullptr, 0xFFFFFFFFu), nullptr);
    // A mask that lets nothing through picks nothing.
    EXPECT_EQ(cameras->pickModelView(onNpc.first, onNpc.second, nullptr, 0), nullptr);

    std::vector<Ogre::ModelViewPickResult> all;
    cameras->pickModelViews(0, 0, 320, 240, &all, 0xFFFFFFFFu);
    std::vector<Ogre::IModelViewWrapper*> wrappers;
    for (const Ogre::ModelViewPickResult& result : all)
        wrappers.push_back(result.wrapper);
    std::sort(wrappers.begin(), wrappers.end());
    std::vector<Ogre::IModelViewWrapper*> expected{npc, monster};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(wrappers, expected);
}
} // namespace
TEST_F(SampleModelsGlTest, HeroWearsItsArmourAndHoldsTheSwordOfItsContainer)
{
    Ogre::IModelViewWrapper* hero = loaded("hero", "SampleHero.eqs");
    ASSERT_NE(hero, nullptr);
    hero->setPosition(Ogre::Vector3::ZERO);
    Ogre::Entity* body = entityOf(hero);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->getAttachedObjects().size(), 1u);
    auto* sword = dynamic_cast<Ogre::Entity*>(body->getAttachedObjects().front());
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getMesh()->getName(), "SampleSword.mesh");
    ASSERT_TRUE(sword->isParentTagPoint());
    auto* tag = static_cast<Ogre::TagPoint*>(sword->getParentNode());
    ASSERT_EQ(tag->getParent()->getName(), "Hand_R");
    m_layer->getRenderer()->renderOneFrame();
    // The sword stands where the hand bone is, carried by the figure's node.
    Ogre::Bone* hand = body->getSkeleton()->getBone("Hand_R");
    const Ogre::Vector3 expected = body->getParentNode()->_getFullTransform() * hand->_getDerivedPosition();
    EXPECT_TRUE(tag->_getFullTransform().getTrans().positionEquals(expected, 0.01f))
        << tag->_getFullTransform().getTrans() << " " << expected;

    lookAt(Ogre::Vector3(0, 90, 450), Ogre::Vector3(0, 90, 0));
    m_layer->getRenderer()->renderOneFrame();
    m_layer->getRenderer()->renderOneFrame();
    const Ogre::Image image = capture();
    // Head and legs of the picture, the blade, and the armour in place of the body stripe.
    for (std::uint32_t colour : {0xf2c84bu, 0x3a3a8cu, 0xd8e4f0u, 0x9aa4b4u})
        EXPECT_GT(pixelsNear(image, colour), 20) << std::hex << colour;
    EXPECT_EQ(pixelsNear(image, 0x2f6fd6u), 0);

    // Once its composition is gone, a hero made again dresses a new copy of the material.
    m_layer->getModelViewManagerWrapper()->destroyModelView(hero);
    for (int frame = 0; frame < 50 && Ogre::EBodyComposerObject::getCacheCount() != 0; ++frame)
    {
        m_layer->getRenderer()->renderOneFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(Ogre::EBodyComposerObject::getCacheCount(), 0u);
    Ogre::IModelViewWrapper* again = loaded("again", "SampleHero.eqs");
    ASSERT_NE(again, nullptr);
    again->setPosition(Ogre::Vector3::ZERO);
    m_layer->getRenderer()->renderOneFrame();
    m_layer->getRenderer()->renderOneFrame();
    EXPECT_GT(pixelsNear(capture(), 0x9aa4b4u), 20);
}

TEST_F(SampleModelsGlTest, HitsOnTheModelReportItsViewAndClaimedPartsTheirSelector)
{
    Ogre::IModelViewWrapper* hero = loaded("hero", "SampleHero.eqs");
    ASSERT_NE(hero, nullptr);
    const Ogre::IModelView* view = hero->getView();
    Ogre::Entity* body = entityOf(hero);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->getAttachedObjects().size(), 1u);
    auto* sword = dynamic_cast<Ogre::Entity*>(body->getAttachedObjects().front());
    ASSERT_NE(sword, nullptr);
    // The figure and the sword its container holds both answer with the model view.
    EXPECT_EQ(Ogre::Ext::getSelectorObject(*body), view);
    EXPECT_EQ(Ogre::Ext::getSelectorObject(*sword), view);

    // A part claimed by a selector object is drawn by a renderable of its own that reports
    // the selector's result; the others fall back to the model view.
    Ogre::ESelectorObject selector{TOgreName("picker")};
    selector.setResultName(TOgreName("weapon"));
    Ogre::EBodyLayer layer = selector.selectorLayer(TOgreName("head"));
    Ogre::EBodyComposerObject::ResponseData holder;
    holder.request.meshName = TOgreName("SampleHero.mesh");
    holder.request.layers = {layer};
    holder.result = Ogre::EBodyComposerObject::compose(holder.request, body->getMesh());
    ASSERT_NE(holder.result, nullptr);
    auto* batched = Ogre::Ext::BatchEntity::of(body);
    ASSERT_NE(batched, nullptr);
    batched->setBatchOptimiseResult(holder.result->batch);
    ASSERT_EQ(batched->getNumBatchRenderables(), 2u);
    int claimed = 0, fallback = 0;
    for (std::size_t i = 0; i < batched->getNumBatchRenderables(); ++i)
    {
        const void* reported = Ogre::Ext::getRenderableSelector(*batched->getBatchRenderable(i), body);
        claimed += reported == selector.getResult().get();
        fallback += reported == view;
    }
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(fallback, 1);
    batched->clearBatchOptimiseResult();
    holder.reset();
}

TEST_F(SampleModelsGlTest, RuntimeResourcesAreCollectedOnceAndDumpedAsWorn)
{
    Ogre::IModelViewWrapper* first = loaded("first", "SampleMonster.eqs");
    Ogre::IModelViewWrapper* second = loaded("second", "SampleMonster.eqs");
    Ogre::IModelViewWrapper* hero = loaded("hero", "SampleHero.eqs");
    ASSERT_TRUE(first && second && hero);
    auto rootOf = [](Ogre::IModelViewWrapper* view) {
        auto* instance =
            dynamic_cast<Ogre::ModelViewInstanceController*>(view->getView()->getController(Ogre::MVC_INSTANCE));
        return dynamic_cast<Ogre::EObject*>(instance->getInstance()->getRoot());
    };

    // One mesh on two entities: two run-time meshes, its material and skeleton once.
    Ogre::ObjectResourceCollection monsters;
    Ogre::EObjectResourceCollector::collect("first", rootOf(first), monsters);
    Ogre::EObjectResourceCollector::collect("second", rootOf(second), monsters);
    EXPECT_EQ(monsters.trees.size(), 2u);
    ASSERT_EQ(monsters.meshes.size(), 2u);
    EXPECT_EQ(monsters.meshes[0]->getMesh(), monsters.meshes[1]->getMesh());
    EXPECT_EQ(monsters.materials.size(), 1u);
    EXPECT_EQ(monsters.skeletons.size(), 1u);

    // The hero and the sword it holds (no skeleton); a sub-entity wearing a material of its own.
    Ogre::MaterialPtr marker = Ogre::MaterialManager::getSingleton().getByName("SampleHero/Skin")->clone("DumpMarker");
    entityOf(hero)->getSubEntity(1)->setMaterial(marker);
    Ogre::ObjectResourceCollection heroes;
    Ogre::EObjectResourceCollector::collect("hero", rootOf(hero), heroes);
    ASSERT_EQ(heroes.meshes.size(), 2u);
    EXPECT_EQ(heroes.skeletons.size(), 1u);
    EXPECT_EQ(heroes.materials.size(), 3u);
    const auto& parts = heroes.meshes[0]->getSubEntities();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].name, "body");
    EXPECT_EQ(parts[1].material, marker);

    // An object tree without entity objects leaves the record empty.
    Ogre::EContainerObject lonely{TOgreName("lonely")};
    Ogre::ObjectResourceCollection none;
    Ogre::EObjectResourceCollector::collect("lonely", &lonely, none);
    EXPECT_TRUE(none.meshes.empty() && none.materials.empty() && none.skeletons.empty());

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korv-runtime-dump-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::size_t written =
        Ogre::dumpRuntimeModels(*Ogre::DisplayLayer::getSingletonPtr()->getCharacters()->getModelViewManager(), folder.string() + "/");
    // Four meshes; the monster's, the hero's, the marker and the sword's materials; one skeleton.
    EXPECT_EQ(written, 4u + 4u + 1u);
    std::size_t meshes = 0;
    std::string heroFile;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".mesh")
        {
            ++meshes;
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (bytes.find("DumpMarker") != std::string::npos)
                heroFile = bytes;
        }
    EXPECT_EQ(meshes, 4u);
    EXPECT_FALSE(heroFile.empty()) << "the hero's mesh is written with the material it wears";
    EXPECT_TRUE(std::filesystem::exists(folder / "SampleHumanoid.skeleton"));
    EXPECT_TRUE(std::filesystem::exists(folder / "SampleSword_Blade.material"));
    // The mesh in memory names its own materials again.
    EXPECT_EQ(entityOf(hero)->getMesh()->getSubMesh(1)->getMaterialName(), "SampleHero/Skin");
    std::filesystem::remove_all(folder);
}
