#include "../block/SceneStub.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/scene2d/layer/LayerStreamListener.h"
#include "engine/scene2d/tile/ReadSceneNodeInfo.h"

#include <gtest/gtest.h>

#include <OgreManualObject.h>
#include <OgreSceneNode.h>

namespace
{
using Serialiser = Ogre::Ext::StreamSerialiser;

// Node records one after another, as the object stream carries them behind the objects.
Ogre::DataStreamPtr records(const std::vector<std::string>& names)
{
    Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(256));
    {
        Serialiser s(data, Serialiser::ENDIAN_LITTLE, false);
        for (const std::string& name : names)
        {
            s.write(&name);
            const Ogre::Vector3 position(1, 2, 3), scale(2, 2, 2);
            const Ogre::Quaternion orientation(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
            s.write(&position);
            s.write(&orientation);
            s.write(&scale);
        }
    }
    data->seek(0);
    return data;
}

class NodeRecordTest : public ::testing::Test
{
protected:
    NodeRecordTest() { fixture.scene.setName(Ogre::TOgreName("Map")); }

    Ogre::ObjectBag entry(const char* name, std::uint8_t include)
    {
        Ogre::ObjectBag bag;
        bag.object = Ogre::Ext::MovableObjectAdapter::of(fixture.manager->createManualObject(name));
        bag.include = include;
        return bag;
    }

    SceneFixture fixture;
};

TEST_F(NodeRecordTest, TheFirstObjectOfANodeNameGetsTheNodeTheSecondIsDropped)
{
    Ogre::DataStreamPtr data = records({"tree", "tree"});
    Serialiser serialiser(data, Serialiser::ENDIAN_LITTLE, false);
    Ogre::ReadSceneNodeInfo listener(&fixture.scene, nullptr);

    Ogre::ObjectBag first = entry("first", 1);
    listener.objectLoaded(first, serialiser);
    ASSERT_TRUE(fixture.manager->hasSceneNode("Map_tree"));
    Ogre::SceneNode* node = fixture.manager->getSceneNode("Map_tree");
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(node->getScale(), Ogre::Vector3(2, 2, 2));
    EXPECT_EQ(node->getAttachedObject(0)->getName(), "first");
    EXPECT_EQ(fixture.scene.standAdded.size(), 1u);

    Ogre::ObjectBag second = entry("second", 1);
    listener.objectLoaded(second, serialiser);
    EXPECT_FALSE(fixture.manager->hasManualObject("second"));
    EXPECT_EQ(node->numAttachedObjects(), 1u);
    EXPECT_EQ(fixture.scene.standAdded.size(), 1u);
    EXPECT_TRUE(serialiser.eof());
}

TEST_F(NodeRecordTest, NoRecordIsReadWithoutTheFlagOrForOtherObjects)
{
    Ogre::DataStreamPtr data = records({"kept"});
    Serialiser serialiser(data, Serialiser::ENDIAN_LITTLE, false);
    Ogre::LayerStreamListener listener(&fixture.scene);

    Ogre::ObjectBag unflagged = entry("unflagged", 0);
    listener.objectLoaded(unflagged, serialiser);
    Ogre::ObjectBag none;
    none.include = 1;
    listener.objectLoaded(none, serialiser);
    EXPECT_EQ(data->tell(), 0u);

    // A flagged movable object reads its record and gets its node.
    Ogre::ObjectBag flagged = entry("flagged", 1);
    listener.objectLoaded(flagged, serialiser);
    EXPECT_TRUE(fixture.manager->hasSceneNode("Map_kept"));
    EXPECT_TRUE(serialiser.eof());
}
} // namespace
