#pragma once
#include "../AnimationTestSupport.h"
#include "KorvTestPath.h"

#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>

namespace AnimTest
{
// OGRE on its GL render system in a hidden window, with the animation classes, the
// node plug-in and the bundled core data (the silhouette programs among it).
class GlAnimationEnvironment : public AnimationEnvironment
{
public:
    static Ogre::RenderWindow*& window()
    {
        static Ogre::RenderWindow* shown = nullptr;
        return shown;
    }

protected:
    void startRoot() override
    {
        root().loadPlugin(std::string(KORV_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        Ogre::RenderSystem* system = root().getRenderSystemByName("OpenGL Rendering Subsystem");
        ASSERT_NE(system, nullptr);
        root().setRenderSystem(system);
        root().initialise(false);
        Ogre::NameValuePairList options{{"hidden", "true"}};
        window() = root().createRenderWindow("animation-gl", 64, 64, false, &options);
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(std::string(KORV_DATA_DIR) + "/media/core", "FileSystem",
                                                                       "General");
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    }
};
} // namespace AnimTest
