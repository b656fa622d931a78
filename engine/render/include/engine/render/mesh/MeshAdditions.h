#pragma once
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreAxisAlignedBox.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
namespace Ext
{
// What the engine keeps beside one of OGRE's meshes, which cannot gain members: the
// bone-assignment holder of the shared vertex data and, per sub-mesh, its own holder and
// its texture-coordinate bounds. The record lives from the first import into the mesh
// until the mesh unloads or is destroyed.
class MeshAdditions
{
public:
    struct SubMeshAdditions
    {
        VertexBoneAssignments mVertexBoneAssignments;
        // One box per texture coordinate set.
        std::vector<AxisAlignedBox> mTexCoordBounds;
        // The material name read from the file: OGRE keeps only a found material.
        std::string mMaterialName;
    };

    // The record of the mesh, made when it has none.
    static MeshAdditions& of(const Mesh& mesh);
    // The record of the mesh, null when it has none.
    static std::shared_ptr<MeshAdditions> find(const Mesh& mesh);
    // Forgets the mesh's record (the mesh unloads).
    static void drop(const Mesh& mesh);
    static std::size_t recordCount();

    VertexBoneAssignments mVertexBoneAssignments;

    // The additions of sub-mesh index, grown as needed.
    SubMeshAdditions& subMesh(std::size_t index);
    const SubMeshAdditions* findSubMesh(std::size_t index) const;
    std::size_t subMeshCount() const { return mSubMeshes.size(); }
    void clear();

    // Compiles the shared holder against the shared vertex data, then every sub-mesh's
    // holder against its own vertex data, and hands the blend-index maps to OGRE's
    // skinning. Throws what the holders throw.
    static void compileBoneAssignments(Mesh& mesh);

private:
    std::vector<std::unique_ptr<SubMeshAdditions>> mSubMeshes;
};
} // namespace Ext
} // namespace Ogre
