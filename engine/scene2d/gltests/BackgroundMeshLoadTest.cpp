// Mesh objects of a layer loaded in the background on the real engine: the loader thread
// only prepares, the main thread makes the GL objects, and the meshes are drawn.
#include "FirstPictureFixture.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resource/ResourceLoaderObject.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/scene2d/instance/ThreeDObjectInstanceKinds.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/loader/Scene2DLoaderManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/resource/MeshObjectResource.h"

#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace
{
using namespace Ogre;

const ColourValue kGreen(0, 1, 0);

class BackgroundMeshLoadTest : public FirstPictureFixture
{
protected:
    // "BgBox.mesh" on disk only: a green box 0.6 by 3 by 0.6 standing on its origin.
    void writeBoxMesh()
    {
        std::filesystem::create_directories("bgmesh");
        ManualObject box("BgBoxMaker");
        box.begin("SampleCharacter", RenderOperation::OT_TRIANGLE_LIST);
        for (int corner = 0; corner < 8; ++corner)
            box.position(corner & 1 ? 0.3f : -0.3f, corner & 2 ? 3.0f : 0.0f, corner & 4 ? 0.3f : -0.3f);
        const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& face : faces)
            box.quad(face[0], face[1], face[2], face[3]);
        box.end();
        const String& group = Ext::ResourceManagerHelper::getGroup();
        MeshPtr mesh = box.convertToMesh("BgBoxMade.mesh", group);
        MeshSerializer().exportMesh(mesh.get(), "bgmesh/BgBox.mesh", MESH_VERSION_1_4);
        MeshManager::getSingleton().remove(mesh);
        ResourceGroupManager::getSingleton().addResourceLocation(
            (std::filesystem::current_path() / "bgmesh").string(), "FileSystem", group);
    }

    // The preload data of a layer node: the shared loader of the resource it needs.
    static DataStreamPtr preloadData(const ResourcePtr& resource)
    {
        DataStreamPtr data(new DynamicMemoryDataStream(256));
        {
            Stream writer(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
            auto* loader = new ResourceLoaderObject(resource);
            loader->addToStream(writer, 0);
            EXPECT_TRUE(writer.saveSharedObjects());
            ResourceLoaderObject::releaseLoaders(writer);
        }
        data->seek(0);
        return data;
    }

    // Its postload data: the object itself.
    static DataStreamPtr postloadData(OgreObject& object)
    {
        DataStreamPtr data(new DynamicMemoryDataStream(256));
        {
            Stream writer(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
            object.addToStream(writer, 1);
            EXPECT_TRUE(writer.saveObjects());
        }
        data->seek(0);
        return data;
    }

    // A node of the object layer holding a saved mesh instance at a scene pixel.
    Scene2DObjectNode* meshNode(const std::string& name, const Vector2& pixel)
    {
        MeshObjectInstance instance(TOgreName(name), TOgreName("MeshObjectResource.bgbox"));
        instance.setPixelPosition(pixel);
        ILayer* layer = m_operator->getScene()->getLayerManager()->getObjectLayer();
        instance.setLayerName(layer->getName());
        auto* node = new Scene2DObjectNode(m_operator->getScene());
        node->setBounds(AxisAlignedBox2D(pixel.x - 40, pixel.y - 10, pixel.x + 40, pixel.y + 150));
        node->setPreloadData(preloadData(m_resource));
        node->setPostloadData(postloadData(instance));
        layer->addObject(node);
        return node;
    }

    void TearDown() override
    {
        m_resource.reset();
        FirstPictureFixture::TearDown();
    }

    ResourcePtr m_resource;
};

TEST_F(BackgroundMeshLoadTest, MeshObjectsLoadedInTheBackgroundAreDrawn)
{
    loadBlank(nullptr);
    writeBoxMesh();
    m_resource = IObjectResourceManager::getSingletonPtr()->createManual(TOgreName("MeshObjectResource.bgbox"),
                                                                           TOgreName("MeshObjectResource"));
    static_cast<MeshObjectResource&>(*m_resource).setMeshName(TOgreName("BgBox.mesh"));

    // The map's object layer holds nothing yet: its quadtree is made to span the map, as a
    // layer file's bounds make it.
    auto* objects = static_cast<Layer*>(m_operator->getScene()->getLayerManager()->getObjectLayer());
    ASSERT_TRUE(objects->getObjects().empty());
    objects->getQuadTree().init(AxisAlignedBox2D(0, 0, 4096, 4096), Layer::QUADTREE_DEPTH);
    const Vector2 p = m_centre;
    Scene2DObjectNode* left = meshNode("left", Vector2(p.x - 60, p.y));
    Scene2DObjectNode* right = meshNode("right", Vector2(p.x + 60, p.y));
    Image before = capture();
    EXPECT_TRUE(near(at(before, Vector2(p.x - 60, p.y + 60)), background())) << "nothing before the load";

    auto* loader = dynamic_cast<Scene2DLoaderManager*>(IScene2DLoaderManager::getSingletonPtr());
    ASSERT_NE(loader, nullptr);
    // Filed in the layer's quadtree, as a layer file's objects are when it is read; the
    // navigator's next frame finds them in its range and asks for them in the background.
    objects->getQuadTree()._updateSceneGraph();
    Scene2D& scene = *m_operator->getScene();
    ASSERT_TRUE(scene.getNavigator()->hasFlag(IScene2DNavigator::NF_ASYNCHRONOUS));
    scene.getNavigator()->setPosition(scene.getCoordinate()->pixelToWorld(p), nullptr);
    for (int frame = 0; frame < 500 && (loader->getPendingCount() > 0 || !right->getObject()); ++frame)
    {
        capture();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(left->getLoadState(), Scene2DObjectNode::STATE_CREATED);
    ASSERT_EQ(right->getLoadState(), Scene2DObjectNode::STATE_CREATED);
    ASSERT_NE(left->getObject(), nullptr);
    EXPECT_EQ(left->getLoadedResourceCount(), 1u);
    EXPECT_TRUE(m_resource->isLoaded());
    EXPECT_TRUE(MeshManager::getSingleton().getByName("BgBox.mesh", Ext::ResourceManagerHelper::getGroup()));

    Image after = capture();
    for (float x : {p.x - 60, p.x + 60})
        EXPECT_TRUE(near(at(after, Vector2(x, p.y + 60)), kGreen)) << "the box at " << x;
    EXPECT_TRUE(near(at(after, Vector2(p.x, p.y + 60)), background())) << "between the boxes";
}

#ifndef NDEBUG
TEST_F(BackgroundMeshLoadTest, ADebugBuildRaisesWhenAMeshIsLoadedOffTheMainThread)
{
    writeBoxMesh();
    ResourcePtr made = IObjectResourceManager::getSingletonPtr()->createManual(
        TOgreName("MeshObjectResource.offthread"), TOgreName("MeshObjectResource"));
    static_cast<MeshObjectResource&>(*made).setMeshName(TOgreName("BgBox.mesh"));
    bool raised = false;
    std::thread worker([&] {
        try
        {
            made->load();
        }
        catch (const InvalidStateException&)
        {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
    EXPECT_FALSE(made->isLoaded());
    EXPECT_FALSE(MeshManager::getSingleton().getByName("BgBox.mesh", Ext::ResourceManagerHelper::getGroup()));
    made->load();
    EXPECT_TRUE(made->isLoaded()) << "on the main thread it loads";
}
#endif
} // namespace
