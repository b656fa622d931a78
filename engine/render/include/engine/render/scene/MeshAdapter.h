#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Ogre
{
class Mesh;

namespace Ext
{
// The reflected form of an OGRE mesh ("Mesh", under "Resource"); its sub-meshes are
// listed through their records ("SubMesh").
class MeshAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(MeshAdapter)

public:
    explicit MeshAdapter(Mesh* mesh);
    ~MeshAdapter() override;

    // Null for a mesh its manager does not hold; a mesh at a freed mesh's address gets
    // a new adapter.
    static MeshAdapter* of(Mesh* mesh);
    static void createPropertySet();

    Mesh& getMesh() const { return *static_cast<Mesh*>(mTarget); }
    void refreshChildren();

    std::vector<OgreObject*> mSubMeshes;
    std::map<TOgreName, short> mSubMeshNames;

private:
    std::weak_ptr<Mesh> mWeak;
};
} // namespace Ext
} // namespace Ogre
