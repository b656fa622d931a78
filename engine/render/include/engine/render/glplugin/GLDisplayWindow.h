#pragma once
#include <OgreCommon.h>

namespace Platform
{
class NativeWindow;
}

namespace Ogre
{
class RenderWindow;
class Root;

namespace Ext
{
// Opens OGRE's GL render window "Display" inside the client's window: OGRE draws into
// the X11 window that the platform layer created ("externalWindowHandle").
class GLDisplayWindow
{
public:
    static const char* const WINDOW_NAME; // "Display"
    static constexpr int CRASH_NUMBER = 10;

    // Waits while the window is minimised, logs the creation and creates the window with
    // the given extra parameters. Any failure raises CrashException 10 whose description
    // ends with " CreateInfo(" and one "label:value" line per creation parameter ")".
    static RenderWindow* create(Ogre::Root& root, Platform::NativeWindow& window, unsigned width, unsigned height,
                                bool fullScreen, const NameValuePairList& params);
};
} // namespace Ext
} // namespace Ogre
