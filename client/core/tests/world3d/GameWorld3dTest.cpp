#include "client/core/world3d/GameWorld3d.h"
#include "engine/display/camera/CameraWrapper.h"
#include "engine/display/facade/DisplayLayer.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

// Before the display layer is up every operation that needs it reports failure.
TEST(GameWorld3d, WithoutADisplayLayerOperationsFail)
{
    GameWorld3d world;
    const std::int32_t fail = GameWorld3d::E_FAIL_RESULT;
    EXPECT_EQ(fail, static_cast<std::int32_t>(0x80004005));
    EXPECT_EQ(world.getDisplayLayer(), nullptr);
    EXPECT_EQ(world.getRenderTarget(), nullptr);
    EXPECT_EQ(world.update(), fail);
    EXPECT_EQ(world.loadScene2D("01Xsyd_01.s2d", 1, 0, 2), fail);
    EXPECT_EQ(world.focusSceneCamera(10, 0, 20, 1, 1), fail);
    EXPECT_EQ(world.setCameraPosition(1, 2, 3), fail);
    EXPECT_EQ(world.setCameraDirection(0, 0, 1), fail);
    EXPECT_EQ(world.loadScene3D("login", 0, 0, 0, nullptr), fail);
    EXPECT_EQ(world.unloadScene3D(), 0);
    EXPECT_EQ(world.shutdown(), 0);
    EXPECT_EQ(world.shutdown(), 0);
}

namespace
{
// A started layer's camera: the real wrapper over a camera on its node.
class CameraWorld : public GameWorld3d
{
public:
    CameraWorld()
    {
        m_buffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        Ogre::MaterialManager::getSingleton().initialise();
        m_scene = m_root.createSceneManager();
        camera = m_scene->createCamera("PlayerCam");
        node = m_scene->getRootSceneNode()->createChildSceneNode();
        node->attachObject(camera);
        m_layer.setCameraWrapper(new Ogre::CameraWrapper(camera));
        m_displayLayer = &m_layer;
    }
    ~CameraWorld() { m_displayLayer = nullptr; }

    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* node = nullptr;

private:
    // Buffers outlive the root, whose meshes free theirs as it goes.
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> m_buffers;
    Ogre::Root m_root{"", "", ""};
    Ogre::SceneManager* m_scene = nullptr;
    Ogre::DisplayLayer m_layer;
};
} // namespace

// The login and character pages place the camera through the world: the position is the
// camera's, the direction turns it, and a zero direction leaves it as it was.
TEST(GameWorld3d, TheCameraTakesThePositionAndDirectionItIsGiven)
{
    CameraWorld world;
    EXPECT_EQ(world.setCameraPosition(1, 2, 3), 0);
    EXPECT_EQ(world.node->getPosition(), Ogre::Vector3(1, 2, 3));

    EXPECT_EQ(world.setCameraDirection(0, 0, 4), 0);
    world.node->_update(true, false);
    const Ogre::Vector3 along = world.camera->getDerivedDirection();
    EXPECT_NEAR(along.z, 1.0f, 1e-5f);

    EXPECT_EQ(world.setCameraDirection(0, 0, 0), 0);
    world.node->_update(true, false);
    EXPECT_TRUE(world.camera->getDerivedDirection().positionEquals(along, 1e-5f));
    EXPECT_EQ(world.node->getPosition(), Ogre::Vector3(1, 2, 3));
}
