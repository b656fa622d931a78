#include "../AnimationTestSupport.h"

#include "engine/animation/tree/AnimNodeSwitchBlend.h"

#include <gtest/gtest.h>

namespace
{
TEST(AnimNodeSystemPlugin, ClassesLiveBetweenInitialiseAndShutdown)
{
    // The program's environment has initialised one plug-in already.
    const Ogre::TOgreName kind("AnimNodeSwitchBlend");
    EXPECT_TRUE(Ogre::OgreObject::hasFactory(kind));
    Ogre::PropertySystem* system = Ogre::PropertySystem::getSingletonPtr();
    ASSERT_NE(system->getPropertySet(kind), nullptr);
    {
        Ogre::AnimNodeSystemPlugin second;
        EXPECT_EQ(second.getName(), "AnimNodeSystem");
    }
    // A second plug-in that never initialised takes nothing away.
    EXPECT_TRUE(Ogre::OgreObject::hasFactory(kind));
}
} // namespace

namespace
{
TEST(AnimNodeSystemPlugin, ShutdownTakesTheKindsAway)
{
    // The program's plug-in is shut down and initialised again around the check.
    Ogre::AnimNodeSystemPlugin* plugin = AnimTest::environmentPlugin();
    ASSERT_NE(plugin, nullptr);
    plugin->shutdown();
    EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("AnimNodeTimeRandom")));
    EXPECT_EQ(Ogre::PropertySystem::getSingletonPtr()->getPropertySet(Ogre::TOgreName("AnimNodeTimeRandom")), nullptr);
    plugin->initialise();
    EXPECT_TRUE(Ogre::OgreObject::hasFactory(Ogre::TOgreName("AnimNodeTimeRandom")));
}
} // namespace
