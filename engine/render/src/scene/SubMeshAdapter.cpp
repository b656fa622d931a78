#include "engine/render/scene/SubMeshAdapter.h"

#include "engine/render/reflect/AdapterTable.h"

#include <OgreMesh.h>
#include <OgreSubMesh.h>

namespace Ogre
{
namespace Ext
{
SubMeshAdapter* SubMeshAdapter::of(SubMesh* subMesh)
{
    if (!subMesh)
        return nullptr;
    return static_cast<SubMeshAdapter*>(
        AdapterTable::obtain(subMesh, subMesh->parent, [subMesh] { return new SubMeshAdapter(subMesh); }));
}
} // namespace Ext
} // namespace Ogre
