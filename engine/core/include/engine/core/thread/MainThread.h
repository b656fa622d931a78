#pragma once
// OGRE is built without locks here: GL objects and OGRE's managers belong to the thread the
// engine's root started on. Loader threads prepare data; the main thread makes what touches GL.
namespace Ogre
{
namespace Ext
{
class MainThread
{
public:
    // True on the root's main thread, and when no root was started.
    static bool isCurrent();
    // On another thread a debug build raises InvalidStateException naming the work; a release
    // build logs it once.
    static void require(const char* what);
};
} // namespace Ext
} // namespace Ogre
