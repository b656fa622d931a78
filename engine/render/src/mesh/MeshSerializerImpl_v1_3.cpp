#include "engine/render/mesh/MeshSerializerImpl_v1_3.h"

#include <OgreEdgeListBuilder.h>

namespace Ogre
{
namespace Ext
{
MeshSerializerImpl_v1_3::MeshSerializerImpl_v1_3()
{
    mVersion = "[MeshSerializer_v1.30]";
}

void MeshSerializerImpl_v1_3::readEdgeListLodInfo(Mesh*, EdgeData* edgeData)
{
    readEdgeListBody(edgeData, false, "MeshSerializerImpl_v1_3::readEdgeListLodInfo");
    edgeData->isClosed = true;
    for (const EdgeData::EdgeGroup& group : edgeData->edgeGroups)
        for (const EdgeData::Edge& edge : group.edges)
            if (edge.degenerate)
                edgeData->isClosed = false;
    reorganiseTriangles(edgeData);
}
} // namespace Ext
} // namespace Ogre
