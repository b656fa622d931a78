#include "GLRootFixture.h"

#include "engine/core/object/OgreObject.h"
#include "engine/render/gpu/GpuProgramAdapter.h"

#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>

namespace
{
using ProgramFactoryTest = RenderTest::GLWindowTest;

TEST_F(ProgramFactoryTest, ProgramsAreMadeByClassNameAsGLSLProgramsWithFreshHandles)
{
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    Ogre::OgreObject* first = Ogre::OgreObject::createObject(Ogre::TOgreName("HighLevelGpuProgram"), Ogre::TOgreName("p1"));
    ASSERT_NE(first, nullptr);
    Ogre::HighLevelGpuProgramPtr one = programs.getByName("p1", Ogre::RGN_DEFAULT);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->getLanguage(), "glsl");
    EXPECT_EQ(&Ogre::Ext::GpuProgramAdapter::castFrom(first)->getProgram(), static_cast<Ogre::GpuProgram*>(one.get()));
    Ogre::OgreObject* second = Ogre::OgreObject::createObject(Ogre::TOgreName("HighLevelGpuProgram"), Ogre::TOgreName("p2"));
    ASSERT_NE(second, nullptr);
    Ogre::HighLevelGpuProgramPtr two = programs.getByName("p2", Ogre::RGN_DEFAULT);
    ASSERT_TRUE(two);
    EXPECT_GT(two->getHandle(), one->getHandle());
    EXPECT_TRUE(Ogre::OgreObject::destroyObject(first));
    EXPECT_TRUE(Ogre::OgreObject::destroyObject(second));
    EXPECT_FALSE(programs.resourceExists("p1"));
    EXPECT_FALSE(programs.resourceExists("p2"));
}
} // namespace
