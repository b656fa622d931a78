#include "engine/core/exception/CrashException.h"
#include "engine/render/ddsgl/GLTextureUpload.h"

#include <gtest/gtest.h>

namespace
{
using Ogre::Ext::GLTextureUpload;

constexpr unsigned GL_INVALID_VALUE_CODE = 0x0501;
constexpr unsigned GL_OUT_OF_MEMORY_CODE = 0x0505;

TEST(GLTextureUpload, GLErrorsRaiseByKind)
{
    EXPECT_NO_THROW(GLTextureUpload::raiseGLError(0, "step . GL错误信息:", "src"));
    try
    {
        GLTextureUpload::raiseGLError(GL_OUT_OF_MEMORY_CODE, "step . GL错误信息:", "src");
        ADD_FAILURE() << "nothing raised";
    }
    catch (const Ogre::CrashException& e)
    {
        EXPECT_EQ(e.getNumber(), GLTextureUpload::OUT_OF_VIDEO_MEMORY);
        EXPECT_EQ(e.getDescription(), "step . GL错误信息:GL_OUT_OF_MEMORY");
        EXPECT_EQ(e.getSource(), "src");
    }
    try
    {
        GLTextureUpload::raiseGLError(GL_INVALID_VALUE_CODE, "step . GL错误信息:", "src");
        ADD_FAILURE() << "nothing raised";
    }
    catch (const Ogre::CrashException&)
    {
        ADD_FAILURE() << "an invalid value is no crash";
    }
    catch (const Ogre::RenderingAPIException& e)
    {
        EXPECT_EQ(e.getDescription(), "step . GL错误信息:GL_INVALID_VALUE");
    }
}
} // namespace
