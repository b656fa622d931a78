#pragma once
#include "engine/render/mesh/MeshSerializerImpl.h"

namespace Ogre
{
namespace Ext
{
// "[MeshSerializer_v1.30]": edge lists without the closed flag and without the groups'
// triangle ranges; the ranges are rebuilt by regrouping the triangles.
class MeshSerializerImpl_v1_3 : public MeshSerializerImpl
{
public:
    MeshSerializerImpl_v1_3();

protected:
    void readEdgeListLodInfo(Mesh* mesh, EdgeData* edgeData) override;
};
} // namespace Ext
} // namespace Ogre
