#pragma once

namespace Ogre
{
namespace Ext
{
class ResourceManagerHelper;

// How OGRE's meshes load in the engine: the engine's codec in place of OGRE's "mesh"
// codec, "NodeTrack.mesh" for files that are missing (through the engine's resource
// loading fallback, asked before OGRE searches) and the mesh manager's policies: a name
// that is loaded is created, and an unreferenced mesh that is released is forgotten.
// The engine root starts it after the loading fallback.
class MeshLoading
{
public:
    // After the root is made; uninstall before it is destroyed (OGRE's codec goes back).
    static void install();
    static void uninstall();
    static bool isInstalled();
    // The mesh manager's policies; null when not installed.
    static ResourceManagerHelper* meshManagerHelper();
};
} // namespace Ext
} // namespace Ogre
