// OGRE's objects made by class name through the object model of a started engine root:
// a graph of scene nodes, an entity and a GPU program written and read back.
#include "GLRootFixture.h"

#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/gpu/GpuProgramAdapter.h"
#include "engine/render/gpu/GpuProgramParametersAdapter.h"
#include "engine/render/scene/EntityAdapter.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/scene/SceneNodeAdapter.h"

#include <OgreEntity.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace
{
using Ogre::OgreObject;
using Ogre::TOgreName;

class ClassNameGraphTest : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        GLWindowTest::SetUp();
        m_scene = m_gl.root->createSceneManager(Ogre::Ext::SceneManager::TYPE_NAME, "graph");
        Ogre::MeshManager::getSingleton().createPlane("floor.mesh", Ogre::RGN_DEFAULT,
                                                      Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
    }

    static OgreObject* make(const char* className, const char* name)
    {
        return OgreObject::createObject(TOgreName(className), name ? TOgreName(name) : TOgreName());
    }

    Ogre::SceneManager* m_scene = nullptr;
};

// The engine's object names fold case, the first spelling met being kept: the names
// here are met nowhere else.
TEST_F(ClassNameGraphTest, NodesEntityAndProgramRoundTripUnderTheirNames)
{
    Ogre::SceneNode* parent = m_scene->createSceneNode("graphParent");
    parent->setPosition(1, 2, 3);
    Ogre::SceneNode* child = parent->createChildSceneNode("graphChild", Ogre::Vector3(0, 5, 0));
    child->setScale(2, 2, 2);
    child->showBoundingBox(true);
    Ogre::Entity* entity = m_scene->createEntity("floor", "floor.mesh");
    entity->setCastShadows(false);
    entity->setRenderingDistance(50);
    child->attachObject(entity);
    OgreObject* program = make("HighLevelGpuProgram", "prog");
    ASSERT_NE(program, nullptr);

    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Stream saving(data);
        // The child comes first: its parent's key must be known all the same.
        ASSERT_TRUE(Ogre::Ext::NodeAdapter::of(child)->addToStream(saving, 1));
        ASSERT_TRUE(Ogre::Ext::NodeAdapter::of(parent)->addToStream(saving, 1));
        ASSERT_TRUE(Ogre::Ext::EntityAdapter::of(entity)->addToStream(saving, 1));
        ASSERT_TRUE(program->addToStream(saving, 1));
        ASSERT_TRUE(saving.saveSharedObjects());
        ASSERT_TRUE(saving.saveObjects());
    }

    // The originals go, so that the read graph cannot borrow from them.
    Ogre::Ext::EntityAdapter::forget(entity);
    m_scene->destroyEntity(entity);
    m_scene->destroySceneNode(child);
    m_scene->destroySceneNode(parent);
    ASSERT_TRUE(OgreObject::destroyObject(program));
    ASSERT_FALSE(Ogre::HighLevelGpuProgramManager::getSingleton().resourceExists("prog"));

    data->seek(0);
    Ogre::Stream loading(data);
    ASSERT_TRUE(loading.loadAll());

    ASSERT_TRUE(m_scene->hasSceneNode("graphParent"));
    ASSERT_TRUE(m_scene->hasSceneNode("graphChild"));
    Ogre::SceneNode* readParent = m_scene->getSceneNode("graphParent");
    Ogre::SceneNode* readChild = m_scene->getSceneNode("graphChild");
    EXPECT_EQ(readChild->getParent(), readParent);
    EXPECT_EQ(readParent->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(readChild->getPosition(), Ogre::Vector3(0, 5, 0));
    EXPECT_EQ(readChild->getScale(), Ogre::Vector3(2, 2, 2));
    EXPECT_TRUE(readChild->getShowBoundingBox());

    ASSERT_TRUE(m_scene->hasEntity("floor"));
    Ogre::Entity* readEntity = m_scene->getEntity("floor");
    EXPECT_EQ(readEntity->getMesh()->getName(), "floor.mesh");
    EXPECT_EQ(readEntity->getParentSceneNode(), readChild);
    EXPECT_FALSE(readEntity->getCastShadows());
    EXPECT_EQ(readEntity->getRenderingDistance(), 50);

    Ogre::HighLevelGpuProgramPtr readProgram =
        Ogre::HighLevelGpuProgramManager::getSingleton().getByName("prog", Ogre::RGN_DEFAULT);
    ASSERT_TRUE(readProgram);
    EXPECT_EQ(readProgram->getLanguage(), "glsl");
    OgreObject* readAdapter = Ogre::Ext::GpuProgramAdapter::of(readProgram.get());
    EXPECT_STREQ(readAdapter->getClassInfo()->getName().c_str(), "HighLevelGpuProgram");

    // Everything read is in the stream's bag under its class.
    const std::pair<const char*, OgreObject*> expected[] = {
        {"SceneNode", Ogre::Ext::NodeAdapter::of(readParent)},
        {"SceneNode", Ogre::Ext::NodeAdapter::of(readChild)},
        {"Entity", Ogre::Ext::EntityAdapter::of(readEntity)},
        {"HighLevelGpuProgram", readAdapter},
    };
    for (const auto& item : expected)
    {
        bool found = false;
        for (std::size_t i = 0; i < loading.getBag().size(); ++i)
            found = found || loading.getBagObject(i) == item.second;
        EXPECT_TRUE(found) << item.first;
        EXPECT_STREQ(item.second->getClassInfo()->getName().c_str(), item.first);
    }
}

TEST_F(ClassNameGraphTest, ClassesMadeByNameOrRefusedWithTheReason)
{
    m_scene->createSceneNode("taken");
    struct Case
    {
        const char* className;
        const char* name;
        const char* madeClass; // null: refused
        const char* logged;
    };
    const Case cases[] = {
        {"SceneNode", "n1", "SceneNode", nullptr},
        // OGRE's node is abstract: a scene node stands for it.
        {"Node", "n2", "SceneNode", nullptr},
        {"GpuProgramParameters", nullptr, "GpuProgramParameters", nullptr},
        {"HighLevelGpuProgram", "p1", "HighLevelGpuProgram", nullptr},
        {"SceneNode", "taken", nullptr, "the name is taken"},
        {"HighLevelGpuProgram", "p1", nullptr, "the name is taken"},
        {"HighLevelGpuProgram", nullptr, nullptr, "a program needs a name"},
        {"Entity", "e1", nullptr, "only with its mesh"},
        {"Bone", "b1", nullptr, "only inside their skeleton"},
    };
    std::vector<OgreObject*> made;
    for (const Case& c : cases)
    {
        RenderTest::LogLines log;
        OgreObject* object = make(c.className, c.name);
        if (c.madeClass)
        {
            ASSERT_NE(object, nullptr) << c.className;
            EXPECT_STREQ(object->getClassInfo()->getName().c_str(), c.madeClass);
            made.push_back(object);
        }
        else
        {
            EXPECT_EQ(object, nullptr) << c.className;
            EXPECT_EQ(log.count(c.logged), 1) << c.className;
        }
    }
    EXPECT_TRUE(m_scene->hasSceneNode("n1"));
    EXPECT_TRUE(Ogre::HighLevelGpuProgramManager::getSingleton().resourceExists("p1"));
    for (OgreObject* object : made)
        EXPECT_TRUE(OgreObject::destroyObject(object));
    EXPECT_FALSE(m_scene->hasSceneNode("n1"));
    EXPECT_FALSE(Ogre::HighLevelGpuProgramManager::getSingleton().resourceExists("p1"));
}
} // namespace
