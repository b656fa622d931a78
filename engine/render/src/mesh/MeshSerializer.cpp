#include "engine/render/mesh/MeshSerializer.h"

#include "MeshChunkId.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/mesh/MeshSerializerImpl_v1_1.h"
#include "engine/render/mesh/MeshSerializerImpl_v2_0.h"

#include <OgreDataStream.h>
#include <OgreMesh.h>

namespace Ogre
{
namespace Ext
{
MeshSerializer::MeshSerializer()
{
    mVersion = "[Serializer_v1.00]";
    mVersionTable["[MeshSerializer_v1.10]"] = std::make_unique<MeshSerializerImpl_v1_1>();
    mVersionTable["[MeshSerializer_v1.20]"] = std::make_unique<MeshSerializerImpl_v1_2>();
    mVersionTable["[MeshSerializer_v1.30]"] = std::make_unique<MeshSerializerImpl_v1_3>();
    mVersionTable["[MeshSerializer_v1.40]"] = std::make_unique<MeshSerializerImpl>();
    mVersionTable["[MeshSerializer_v2.00]"] = std::make_unique<MeshSerializerImpl_v2_0>();
}

MeshSerializer::~MeshSerializer() = default;

const std::string& MeshSerializer::currentVersion()
{
    static const std::string version = "[MeshSerializer_v2.00]";
    return version;
}

void MeshSerializer::setRenderTraits(const MeshSerializerImpl::RenderTraits& traits)
{
    for (auto& impl : mVersionTable)
        impl.second->setRenderTraits(traits);
}

void MeshSerializer::importMesh(const Ogre::DataStreamPtr& stream, Mesh* mesh)
{
    const bool flip = MeshSerializerImpl::determineByteOrder(stream);
    std::uint16_t header = 0;
    if (stream->read(&header, sizeof header) != sizeof header ||
        (flip ? static_cast<std::uint16_t>((header >> 8) | (header << 8)) : header) != M_HEADER)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "File header not found",
                      "MeshSerializer::importMesh");
    const std::string version = stream->eof() ? std::string() : stream->getLine(false);
    stream->seek(0);

    auto impl = mVersionTable.find(version);
    if (impl == mVersionTable.end())
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "Cannot find serializer implementation for current version " + version,
                      "MeshSerializer::importMesh");
    impl->second->importMesh(stream, mesh);
    if (version != currentVersion())
        engineLog(ENGINE_LOG_NORMAL, "WARNING: " + mesh->getName() + " is an older format (" + version +
                                         "); you should upgrade it as soon as possible" +
                                         " using the OgreMeshUpgrade tool.");
}

void MeshSerializer::exportMesh(const Mesh* mesh, const Ogre::DataStreamPtr& stream)
{
    auto impl = mVersionTable.find(currentVersion());
    if (impl == mVersionTable.end())
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "Cannot find serializer implementation for current version " + currentVersion(),
                      "MeshSerializer::exportMesh");
    impl->second->exportMesh(mesh, stream);
}
} // namespace Ext
} // namespace Ogre
