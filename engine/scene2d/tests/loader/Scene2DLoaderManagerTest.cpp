#include "../instance/SceneWithLayer.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/workqueue/DefaultWorkQueue.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/loader/Scene2DLoaderManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"

#include <chrono>
#include <thread>

namespace
{
using namespace Ogre;

struct LoaderTest : public InstanceTest::SceneWithLayer
{
    Ext::DefaultWorkQueue queue;

    LoaderTest()
    {
        scene.setName(TOgreName("town"));
        layer()->updateRange(Vector2(0, 0), Vector2(1000, 1000), Vector2(1000, 1000), false, nullptr);
        queue.setWorkerThreadCount(1);
        queue.startup();
    }
    ~LoaderTest() override { queue.shutdown(); }

    ILayer* layer() { return layers->getLayer(TOgreName("props")); }

    // An active node in range whose object is a saved instance.
    std::unique_ptr<Scene2DObjectNode> node()
    {
        // Its resource class is unknown, so the object is built and left undrawn.
        StaticImageObjectInstance tree(TOgreName("tree"), TOgreName("NoSuchClass.tree"));
        tree.setLayerName(TOgreName("props"));
        DataStreamPtr data(new DynamicMemoryDataStream(256));
        {
            Stream writer(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
            tree.addToStream(writer, 1);
            EXPECT_TRUE(writer.saveObjects());
        }
        std::unique_ptr<Scene2DObjectNode> made(new Scene2DObjectNode(&scene));
        made->setLayer(layer());
        made->setBounds(AxisAlignedBox2D(-10, -10, 10, 10));
        made->setPostloadData(data);
        made->setActive(true);
        return made;
    }

    // Handles responses until the loader has none outstanding.
    void drain(Scene2DLoaderManager& loader)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (loader.getPendingCount() > 0 && std::chrono::steady_clock::now() < until)
        {
            queue.processResponses();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(0u, loader.getPendingCount());
    }
};

TEST_F(LoaderTest, TwoLoadsOfOneNodeBuildItsObjectOnce)
{
    Scene2DLoaderManager loader(queue);
    EXPECT_EQ(&loader, IScene2DLoaderManager::getSingletonPtr());
    auto tree = node();
    queue.setPaused(true);
    loader.requestLoad(tree.get());
    EXPECT_EQ(Scene2DObjectNode::STATE_PRELOADED, tree->getLoadState());
    loader.requestLoad(tree.get());
    EXPECT_EQ(2u, loader.getPendingCount());
    queue.setPaused(false);
    drain(loader);
    EXPECT_EQ(Scene2DObjectNode::STATE_CREATED, tree->getLoadState());
    ASSERT_NE(nullptr, StaticImageObjectInstance::castFrom(tree->getObject()));
    EXPECT_EQ(1u, ogre.linesStarting("[2D] object \"tree\" not drawn").size());
}

TEST_F(LoaderTest, AnUnloadOfANodeBackInRangeIsSkipped)
{
    Scene2DLoaderManager loader(queue);
    auto tree = node();
    loader.requestLoad(tree.get());
    drain(loader);
    ASSERT_NE(nullptr, tree->getObject());

    queue.setPaused(true);
    tree->setActive(false);
    loader.requestUnload(tree.get());
    tree->setActive(true);
    queue.setPaused(false);
    drain(loader);
    EXPECT_NE(nullptr, tree->getObject());

    // Out of range for real it goes.
    layer()->updateRange(Vector2(5000, 5000), Vector2(10, 10), Vector2(10, 10), false, nullptr);
    tree->setActive(false);
    loader.requestUnload(tree.get());
    drain(loader);
    EXPECT_EQ(nullptr, tree->getObject());
    EXPECT_EQ(Scene2DObjectNode::STATE_EMPTY, tree->getLoadState());
}

TEST_F(LoaderTest, CancelledRequestsTouchNoNodeAfterwards)
{
    Scene2DLoaderManager loader(queue);
    std::unique_ptr<Scene2DObjectNode> first = node(), second = node();
    queue.setPaused(true);
    loader.requestLoad(first.get());
    loader.requestLoad(second.get());
    loader.cancelRequests(&scene);
    // The scene goes with its nodes; whatever answers still come must not reach them.
    first.reset();
    second.reset();
    queue.setPaused(false);
    drain(loader);

    // Running: whether a worker has the request yet or not, once cancelled its answer is ignored.
    auto third = node();
    loader.requestLoad(third.get());
    loader.cancelRequests(&scene);
    third.reset();
    drain(loader);
    EXPECT_TRUE(ogre.linesStarting("[2D] object \"tree\" not drawn").empty());
}
} // namespace
