#include "engine/scene2d/scene/NullCanvasRenderer.h"
#include "engine/scene2d/scene/Scene2DParameters.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <gtest/gtest.h>

#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <memory>

namespace
{
using Ogre::ColourValue;
using Ogre::Scene2DParameters;

Scene2DParameters roundTrip(Scene2DParameters& source)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(64));
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        source.write(serialiser);
    }
    out->seek(0);
    Scene2DParameters read;
    read.ambientLight = ColourValue::Black;
    Ogre::Ext::StreamSerialiser serialiser(out);
    read.read(serialiser);
    return read;
}

TEST(Scene2DParametersTest, UnlinkedWritesItsDefaults)
{
    Scene2DParameters source;
    const Scene2DParameters read = roundTrip(source);
    EXPECT_EQ(read.ambientLight, ColourValue::White);
    EXPECT_EQ(read.fogMode, 0);
    EXPECT_EQ(read.fogStart, 0);
    EXPECT_EQ(read.fogEnd, 0);
    EXPECT_EQ(read.fogDensity, 0);
    EXPECT_EQ(read.fogColour, ColourValue::White);
}

TEST(Scene2DParametersTest, LinkedWritesTheSceneManagersValues)
{
    std::unique_ptr<Ogre::Root> root(new Ogre::Root("", "", ""));
    Ogre::SceneManager* manager = root->createSceneManager();
    manager->setAmbientLight(ColourValue(0.25f, 0.5f, 0.75f, 1));
    manager->setFog(Ogre::FOG_LINEAR, ColourValue::Red, 0.5f, 10, 200);
    Scene2DParameters source;
    source.setSceneManager(manager);
    const Scene2DParameters read = roundTrip(source);
    EXPECT_EQ(source.ambientLight, ColourValue(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(read.ambientLight, ColourValue(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(read.fogMode, 3);
    EXPECT_EQ(read.fogStart, 10);
    EXPECT_EQ(read.fogEnd, 200);
    EXPECT_EQ(read.fogDensity, 0.5f);
    EXPECT_EQ(read.fogColour, ColourValue::Red);
}

TEST(NullCanvasRendererTest, HoldsNothing)
{
    Ogre::NullCanvasRenderer renderer;
    renderer.addCamera(reinterpret_cast<Ogre::Camera*>(0x10));
    EXPECT_TRUE(renderer.getCameras().empty());
    EXPECT_TRUE(renderer.getViewports().empty());
    EXPECT_TRUE(renderer.getRenderTargets().empty());
    EXPECT_EQ(renderer.getCanvas(), nullptr);
}
} // namespace
