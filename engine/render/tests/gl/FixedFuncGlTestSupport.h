#pragma once
// The fixed-function emulation on the GL test window: one manager per test suite, which
// starts and stops OGRE's shader system around it.
#include "engine/core/object/OgreObject.h"

#include "GlTestSupport.h"

#include "engine/render/fixedfunc/FixedFuncEmuShaderManager.h"

namespace GlTest
{
class FixedFuncSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { manager() = new Ogre::FixedFuncEmuShaderManager; }
    static void TearDownTestSuite()
    {
        delete manager();
        manager() = nullptr;
    }
    static Ogre::FixedFuncEmuShaderManager*& manager()
    {
        static Ogre::FixedFuncEmuShaderManager* instance = nullptr;
        return instance;
    }

    Ogre::FixedFuncEmuConfig mConfig;
    // The ground and a light falling down and to one side.
    const float mPlane[4] = {0, 1, 0, 0};
    const float mLight[4] = {0.3f, -1, 0.2f, 0};
};
} // namespace GlTest
