#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class SubMesh;

namespace Ext
{
// The record of an OGRE sub-mesh ("SubMesh"). Filed under its mesh.
class SubMeshAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(SubMeshAdapter)

public:
    explicit SubMeshAdapter(SubMesh* subMesh) : RenderObjectAdapter(subMesh) {}

    static SubMeshAdapter* of(SubMesh* subMesh);
    // "SubMesh": "MaterialName", "UseSharedVertices", "OperationType".
    static void createPropertySet();

    SubMesh& getSubMesh() const { return *static_cast<SubMesh*>(mTarget); }
};
} // namespace Ext
} // namespace Ogre
