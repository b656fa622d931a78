#include "GLRootFixture.h"

#include "engine/core/object/OgreObject.h"
#include "engine/render/glplugin/HighLevelGpuProgramObjectFactory.h"

#include <OgreHighLevelGpuProgramManager.h>

namespace
{
using Ogre::Ext::HighLevelGpuProgramObjectFactory;

// Stands in for the reflection layer's adapter of a program.
Ogre::HighLevelGpuProgramPtr s_made;
Ogre::OgreObject* adapter(const Ogre::HighLevelGpuProgramPtr& program)
{
    s_made = program;
    return new Ogre::OgreObject(Ogre::TOgreName(program->getName()));
}

class ProgramFactoryTest : public RenderTest::GLWindowTest
{
protected:
    void TearDown() override
    {
        HighLevelGpuProgramObjectFactory::setAdapterMaker(nullptr);
        s_made.reset();
    }
};

TEST_F(ProgramFactoryTest, ProgramsAreMadeByClassNameAsGLSLProgramsWithFreshHandles)
{
    RenderTest::LogLines log;
    EXPECT_EQ(Ogre::OgreObject::createObject(Ogre::TOgreName("HighLevelGpuProgram"), Ogre::TOgreName("p0")), nullptr);
    EXPECT_EQ(log.count("no reflection of GPU programs"), 1);

    HighLevelGpuProgramObjectFactory::setAdapterMaker(adapter);
    Ogre::OgreObject* first = Ogre::OgreObject::createObject(Ogre::TOgreName("HighLevelGpuProgram"), Ogre::TOgreName("p1"));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(s_made);
    EXPECT_EQ(s_made->getLanguage(), "glsl");
    EXPECT_EQ(s_made->getName(), "p1");
    const Ogre::ResourceHandle firstHandle = s_made->getHandle();
    Ogre::OgreObject* second = Ogre::OgreObject::createObject(Ogre::TOgreName("HighLevelGpuProgram"), Ogre::TOgreName("p2"));
    ASSERT_NE(second, nullptr);
    EXPECT_GT(s_made->getHandle(), firstHandle);
    EXPECT_TRUE(Ogre::HighLevelGpuProgramManager::getSingleton().resourceExists("p2"));
    delete first;
    delete second;
}
} // namespace
