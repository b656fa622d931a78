#pragma once
// OGRE's mesh serializer is a friend of Mesh; the engine's is not. These reach the few
// protected members a mesh reader must set, through pointers to members formed in a
// derived class (no layout assumptions).
#include <OgreMesh.h>

namespace Ogre
{
namespace Ext
{
class MeshAccess : public Mesh
{
public:
    static bool& edgeListsBuilt(Mesh& mesh) { return mesh.*(&MeshAccess::mEdgeListsBuilt); }
    static bool& hasManualLodLevel(Mesh& mesh) { return mesh.*(&MeshAccess::mHasManualLodLevel); }
    static MeshLodUsageList& lodUsages(Mesh& mesh) { return mesh.*(&MeshAccess::mMeshLodUsageList); }
    static const MeshLodUsageList& lodUsages(const Mesh& mesh) { return mesh.*(&MeshAccess::mMeshLodUsageList); }
    // OGRE's own unload step: sub-meshes, shared data, LOD, edges, poses, animations, skeleton.
    static void unloadContent(Mesh& mesh) { (mesh.*(&MeshAccess::unloadImpl))(); }

private:
    MeshAccess() = delete;
};
} // namespace Ext
} // namespace Ogre
