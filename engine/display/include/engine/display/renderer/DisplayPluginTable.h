#pragma once

namespace Ogre
{
namespace Ext
{
class Root;
}

// The engine plug-ins in the order the renderer installs them. Systems join the table
// as they are built; the plug-ins stay alive until the root that uninstalls them is gone.
class DisplayPluginTable
{
public:
    // Also gives the root its rows of the layers above render (animation trees, tracks,
    // curve nodes and curves), which the root stops when it goes.
    static void installAll(Ext::Root& root);
    // After the root is deleted.
    static void releaseAll();
};
} // namespace Ogre
