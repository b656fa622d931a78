#pragma once
#include "engine/render/mesh/MeshSerializerImpl.h"

#include <OgreSerializer.h>

#include <map>
#include <memory>
#include <string>

namespace Ogre
{
namespace Ext
{
// Reads mesh files of versions v1.10 to v2.00 into OGRE's meshes and writes them as
// "[MeshSerializer_v2.00]", which OGRE 1.12 cannot read. Each file goes to the
// implementation its version string names. One import or export at a time.
class MeshSerializer : public Serializer
{
public:
    MeshSerializer();
    ~MeshSerializer();

    static const std::string& currentVersion();

    // Reads a whole mesh file from a stream at its start into an empty mesh; throws on
    // failure and leaves the mesh empty then.
    void importMesh(const Ogre::DataStreamPtr& stream, Mesh* mesh);
    void exportMesh(const Mesh* mesh, const Ogre::DataStreamPtr& stream);

    // Render-system traits for every implementation (tests; otherwise from the root).
    void setRenderTraits(const MeshSerializerImpl::RenderTraits& traits);

private:
    std::map<std::string, std::unique_ptr<MeshSerializerImpl>> mVersionTable;
};
} // namespace Ext
} // namespace Ogre
