#include "engine/render/mesh/MeshCodec.h"
#include "engine/render/mesh/MeshLoading.h"

#include "MeshAccess.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshSerializer.h"

#include <OgreMesh.h>
#include <OgreResourceGroupManager.h>
#include <OgreSubMesh.h>
#include <OgreVertexIndexData.h>

#include <algorithm>
#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
void importInto(Mesh* mesh, const Ogre::DataStreamPtr& stream)
{
    MeshSerializer serializer;
    serializer.importMesh(stream, mesh);
    mesh->_notifyOrigin(stream->getName());
}

DataStreamPtr openSubstitute(const std::string& group, Resource* resource)
{
    return ResourceGroupManager::getSingleton().openResource(MeshCodec::SUBSTITUTE_MESH, group, resource);
}

void checkBlendElements(const Mesh& mesh)
{
    std::vector<std::pair<std::string, unsigned short>> names(mesh.getSubMeshNameMap().begin(),
                                                              mesh.getSubMeshNameMap().end());
    std::sort(names.begin(), names.end());
    for (const auto& entry : names)
    {
        if (entry.second >= mesh.getNumSubMeshes())
            continue;
        const SubMesh* sub = mesh.getSubMesh(entry.second);
        if (sub->useSharedVertices || !sub->vertexData)
            continue;
        const VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        if (!decl->findElementBySemantic(VES_BLEND_INDICES, 0) || !decl->findElementBySemantic(VES_BLEND_WEIGHTS, 0))
            engineLog(ENGINE_LOG_CRITICAL, "Mesh [" + mesh.getName() + "] has skeleton, but its submesh [" +
                                               entry.first +
                                               "] has not VES_BLEND_INDICES or VES_BLEND_WEIGHTS in its vertexData.");
    }
}
} // namespace

void MeshCodec::decode(const Ogre::DataStreamPtr& input, const Any& output) const
{
    Mesh* mesh = any_cast<Mesh*>(output);
    // OGRE copies the stream under the mesh's name before decoding; a mesh whose file is
    // missing was handed the substitute by the loading fallback, which set the origin.
    const bool substituted = mesh->getOrigin() == SUBSTITUTE_MESH &&
                             !ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(mesh->getName());
    importInto(mesh, input);
    if (substituted)
        mesh->_notifyOrigin(SUBSTITUTE_MESH);
    if (mesh->hasSkeleton())
    {
        try
        {
            MeshAdditions::compileBoneAssignments(*mesh);
        }
        catch (const Exception&)
        {
            // Assignments that cannot be compiled: the substitute model, uncompiled.
            MeshAccess::unloadContent(*mesh);
            MeshAdditions::of(*mesh).clear();
            importInto(mesh, openSubstitute(mesh->getGroup(), mesh));
        }
    }
    if (mesh->hasSkeleton())
        checkBlendElements(*mesh);
    MeshLoading::convertForShaders(*mesh);
    engineLog(ENGINE_LOG_NORMAL, "Mesh: Loaded " + mesh->getName() + ".");
}
} // namespace Ext
} // namespace Ogre
