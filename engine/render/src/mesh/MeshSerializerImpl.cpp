#include "engine/render/mesh/MeshSerializerImpl.h"

#include "MeshAccess.h"
#include "MeshChunkId.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreEdgeListBuilder.h>
#include <OgreHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePose.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>
#include <OgreSubMesh.h>
#include <OgreVertexIndexData.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Ogre
{
namespace Ext
{
namespace
{
constexpr const char* DUPLICATE_STREAM = "这个顶点流已经存在";

// Chunks whose writers put their exact size in the header: one that reaches past the end
// of the stream tells a cut file. (Mesh, sub-mesh, LOD summary and animation chunks are
// written with estimates.)
bool hasExactLength(std::uint16_t id)
{
    switch (id)
    {
    case M_GEOMETRY:
    case M_GEOMETRY_VERTEX_DECLARATION:
    case M_GEOMETRY_VERTEX_ELEMENT:
    case M_GEOMETRY_VERTEX_BUFFER:
    case M_GEOMETRY_VERTEX_BUFFER_DATA:
    case M_GEOMETRY_BONE_ASSIGNMENTS:
    case M_SUBMESH_OPERATION:
    case M_SUBMESH_TEXTURE_ALIAS:
    case M_MESH_SKELETON_LINK:
    case M_MESH_BOUNDS:
    case M_SUBMESH_NAME_TABLE:
    case M_SUBMESH_NAME_TABLE_ELEMENT:
    case M_EDGE_LISTS:
    case M_EDGE_LIST_LOD:
    case M_EDGE_GROUP:
    case M_POSES:
    case M_POSE:
    case M_POSE_VERTEX:
    case M_ANIMATION_POSE_KEYFRAME:
    case M_ANIMATION_POSE_REF:
    case M_TABLE_EXTREMES:
    case M_MESH_LOD_USAGE:
    case M_MESH_LOD_MANUAL:
    case M_MESH_LOD_GENERATED:
        return true;
    default:
        return false;
    }
}

template <typename T> T swapped(T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    std::reverse(bytes, bytes + sizeof(T));
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

void swapUnits(unsigned char* p, std::size_t unit, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, p += unit)
        std::reverse(p, p + unit);
}

// Unlocks a buffer that an exception leaves locked.
template <typename BufferPtr> void unlockQuietly(const BufferPtr& buffer)
{
    if (buffer && buffer->isLocked())
        buffer->unlock();
}
} // namespace

MeshSerializerImpl::RenderTraits MeshSerializerImpl::RenderTraits::fromRoot()
{
    RenderTraits traits;
    Root* root = Root::getSingletonPtr();
    RenderSystem* rs = root ? root->getRenderSystem() : nullptr;
    if (!rs)
        return traits;
    traits.active = true;
    traits.colourType = VertexElement::getBestColourVertexElementType(); // the active render system's
    const RenderSystemCapabilities* caps = rs->getCapabilities();
    traits.has32BitIndex = !caps || caps->hasCapability(RSC_32BIT_INDEX);
    traits.maxVertexIndex = traits.has32BitIndex ? 0xFFFFFFFFu : 0xFFFFu;
    return traits;
}

MeshSerializerImpl::MeshSerializerImpl()
{
    mVersion = "[MeshSerializer_v1.40]";
    mAssignmentChunkId = M_SUBMESH_BONE_ASSIGNMENT;
}

MeshSerializerImpl::~MeshSerializerImpl()
{
    for (auto& held : mLockedBuffers)
        unlockQuietly(held.second.buffer);
    unlockQuietly(mLockedIndexBuffer);
}

// ---------------------------------------------------------------------------------------
// Checked reading

std::size_t MeshSerializerImpl::bytesLeft() const
{
    const std::size_t size = mStream->size();
    const std::size_t pos = mStream->tell();
    return size > pos ? size - pos : 0;
}

void MeshSerializerImpl::damaged(const std::string& what) const
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                  "模型文件已损坏：" + what + "[" + (mMesh ? mMesh->getName() : std::string()) + "]",
                  "MeshSerializerImpl::importMesh");
}

void MeshSerializerImpl::need(std::uint64_t bytes, const char* what) const
{
    if (bytes > bytesLeft())
        damaged(std::string(what) + "超出文件末尾");
}

void MeshSerializerImpl::readRaw(void* dest, std::size_t bytes)
{
    need(bytes, "数据");
    if (bytes && mStream->read(dest, bytes) != bytes)
        damaged("读取中断");
}

std::uint16_t MeshSerializerImpl::readU16()
{
    std::uint16_t v;
    readRaw(&v, sizeof v);
    return mFlipEndian ? swapped(v) : v;
}

std::uint32_t MeshSerializerImpl::readU32()
{
    std::uint32_t v;
    readRaw(&v, sizeof v);
    return mFlipEndian ? swapped(v) : v;
}

float MeshSerializerImpl::readFloat()
{
    float v;
    readRaw(&v, sizeof v);
    return mFlipEndian ? swapped(v) : v;
}

bool MeshSerializerImpl::readBool()
{
    unsigned char v;
    readRaw(&v, 1);
    return v != 0;
}

std::string MeshSerializerImpl::readText()
{
    if (bytesLeft() == 0)
        damaged("缺少字符串");
    std::string text = mStream->getLine(false);
    // A string ends with its line feed; one cut by the end of the file is damage.
    char last = 0;
    mStream->skip(-1);
    if (mStream->read(&last, 1) != 1 || last != '\n')
        damaged("字符串没有结尾");
    return text;
}

void MeshSerializerImpl::readU16s(std::uint16_t* dest, std::size_t count)
{
    readRaw(dest, count * sizeof(std::uint16_t));
    if (mFlipEndian)
        swapUnits(reinterpret_cast<unsigned char*>(dest), 2, count);
}

void MeshSerializerImpl::readU32s(std::uint32_t* dest, std::size_t count)
{
    readRaw(dest, count * sizeof(std::uint32_t));
    if (mFlipEndian)
        swapUnits(reinterpret_cast<unsigned char*>(dest), 4, count);
}

void MeshSerializerImpl::readFloatArray(float* dest, std::size_t count)
{
    readRaw(dest, count * sizeof(float));
    if (mFlipEndian)
        swapUnits(reinterpret_cast<unsigned char*>(dest), 4, count);
}

bool MeshSerializerImpl::nextChunk(std::uint16_t& id)
{
    const std::size_t left = bytesLeft();
    if (left == 0 || mStream->eof())
        return false;
    if (left < MESH_CHUNK_HEADER_SIZE)
        damaged("块头不完整");
    mChunkStart = mStream->tell();
    id = readU16();
    mCurrentstreamLen = readU32();
    if (mExactLengths && hasExactLength(id) &&
        (mCurrentstreamLen < MESH_CHUNK_HEADER_SIZE || mCurrentstreamLen - MESH_CHUNK_HEADER_SIZE > bytesLeft()))
        damaged("块超出文件末尾");
    return true;
}

void MeshSerializerImpl::backpedal()
{
    mStream->skip(-static_cast<long>(MESH_CHUNK_HEADER_SIZE));
}

void MeshSerializerImpl::skipChunkBody()
{
    if (mCurrentstreamLen < MESH_CHUNK_HEADER_SIZE)
        damaged("块长度无效");
    const std::size_t body = mCurrentstreamLen - MESH_CHUNK_HEADER_SIZE;
    need(body, "块");
    mStream->skip(static_cast<long>(body));
}

bool MeshSerializerImpl::determineByteOrder(const Ogre::DataStreamPtr& stream)
{
    if (stream->tell() != 0)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "Can only determine the endianness of the input stream if it is at the start",
                      "Serializer::determineEndianness");
    std::uint16_t dest = 0;
    const std::size_t got = stream->read(&dest, sizeof dest);
    stream->seek(0);
    if (got == sizeof dest && dest == M_HEADER)
        return false;
    if (got == sizeof dest && dest == swapped<std::uint16_t>(M_HEADER))
        return true;
    ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                  "Can't find a header chunk to determine endianness", "Serializer::determineEndianness");
}

void MeshSerializerImpl::readHeader()
{
    if (bytesLeft() < 2 || readU16() != M_HEADER)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "Invalid file: no header",
                      "Serializer::readFileHeader");
    const std::string version = readText();
    if (version != mVersion)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "Invalid file: version incompatible, file reports " + version + " Serializer is version " +
                          mVersion,
                      "Serializer::readFileHeader");
}

MeshAdditions& MeshSerializerImpl::additions()
{
    return MeshAdditions::of(*mMesh);
}

std::uint32_t MeshSerializerImpl::vertexCountOf(const VertexData* data)
{
    return data ? static_cast<std::uint32_t>(data->vertexCount) : 0;
}

VertexData* MeshSerializerImpl::vertexDataOfTarget(Mesh* mesh, unsigned short target) const
{
    if (target == 0)
        return mesh->sharedVertexData;
    if (static_cast<std::size_t>(target - 1) >= mesh->getNumSubMeshes())
        return nullptr;
    SubMesh* sub = mesh->getSubMesh(target - 1);
    return sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
}

void MeshSerializerImpl::checkIndices(const void* indices, bool is32, std::size_t count,
                                      std::uint32_t vertexCount) const
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t index = is32 ? static_cast<const std::uint32_t*>(indices)[i]
                                         : static_cast<const std::uint16_t*>(indices)[i];
        if (index >= vertexCount)
            damaged("索引" + std::to_string(index) + "超出顶点数" + std::to_string(vertexCount));
    }
}

// ---------------------------------------------------------------------------------------
// Import

void MeshSerializerImpl::importMesh(const Ogre::DataStreamPtr& stream, Mesh* mesh)
{
    mStream = stream;
    mMesh = mesh;
    if (!mTraitsSet)
        mTraits = RenderTraits::fromRoot();
    additions().clear();
    try
    {
        mFlipEndian = determineByteOrder(stream);
        readHeader();
        std::uint16_t id;
        while (nextChunk(id))
        {
            if (id == M_MESH)
                readMesh(mesh);
            else if (mCurrentstreamLen >= MESH_CHUNK_HEADER_SIZE &&
                     mCurrentstreamLen - MESH_CHUNK_HEADER_SIZE <= bytesLeft())
                skipChunkBody();
            // Otherwise only its header is passed, as OGRE's reader does (trailing zeros).

        }
    }
    catch (...)
    {
        abandonImport(mesh);
        mStream.reset();
        mMesh = nullptr;
        throw;
    }
    mStream.reset();
    mMesh = nullptr;
}

void MeshSerializerImpl::abandonImport(Mesh* mesh)
{
    for (auto& held : mLockedBuffers)
        unlockQuietly(held.second.buffer);
    mLockedBuffers.clear();
    mCurrentVertexData = nullptr;
    unlockQuietly(mLockedIndexBuffer);
    mLockedIndexBuffer.reset();
    MeshAccess::unloadContent(*mesh);
    additions().clear();
}

void MeshSerializerImpl::readMesh(Mesh* mesh)
{
    mesh->setAutoBuildEdgeLists(false);
    readBool(); // skeletallyAnimated: the skeleton link says it
    std::uint16_t id;
    while (nextChunk(id))
    {
        switch (id)
        {
        case M_GEOMETRY:
        {
            if (mesh->sharedVertexData)
                damaged("共享几何数据重复");
            mesh->sharedVertexData = OGRE_NEW VertexData(mesh->getHardwareBufferManager());
            try
            {
                readGeometry(mesh, mesh->sharedVertexData);
            }
            catch (const ItemIdentityException&)
            {
                // A vertex buffer without its data: the mesh goes on without shared geometry.
                releaseLockedBuffers();
                OGRE_DELETE mesh->sharedVertexData;
                mesh->sharedVertexData = nullptr;
                if (bytesLeft())
                    skipChunkBody();
            }
            break;
        }
        case M_SUBMESH:
            readSubMesh(mesh);
            break;
        case M_MESH_SKELETON_LINK:
            readSkeletonLink(mesh);
            break;
        case M_MESH_BONE_ASSIGNMENT:
            mAssignmentChunkId = M_MESH_BONE_ASSIGNMENT;
            readBoneAssignment(additions().mVertexBoneAssignments, vertexCountOf(mesh->sharedVertexData));
            break;
        case M_GEOMETRY_BONE_ASSIGNMENTS:
            readBoneAssignments(additions().mVertexBoneAssignments, vertexCountOf(mesh->sharedVertexData));
            break;
        case M_MESH_LOD:
            readMeshLodInfo(mesh);
            break;
        case M_MESH_BOUNDS:
            readBoundsInfo(mesh);
            break;
        case M_SUBMESH_NAME_TABLE:
            readSubMeshNameTable(mesh);
            break;
        case M_EDGE_LISTS:
            readEdgeList(mesh);
            break;
        case M_POSES:
            readPoses(mesh);
            break;
        case M_ANIMATIONS:
            readAnimations(mesh);
            break;
        case M_TABLE_EXTREMES:
            readExtremes(mesh);
            break;
        default:
        {
            char text[96];
            std::snprintf(text, sizeof text, "]里有不认识的块0x%04X（位置%zu），其后的模型数据不再读取", id, mChunkStart);
            engineLog(ENGINE_LOG_CRITICAL, "模型[" + mesh->getName() + text);
            backpedal();
            releaseLockedBuffers();
            return;
        }
        }
    }
    releaseLockedBuffers();
}

void MeshSerializerImpl::readSubMesh(Mesh* mesh)
{
    // Levels of detail give every sub-mesh read before them its index lists; a later
    // one would have none for them.
    if (mesh->getNumLodLevels() > 1)
        damaged("子模型在细节层次之后");
    SubMesh* sm = mesh->createSubMesh();
    const std::size_t index = mesh->getNumSubMeshes() - 1;
    MeshAdditions::SubMeshAdditions& side = additions().subMesh(index);

    side.mMaterialName = readText();
    sm->setMaterialName(side.mMaterialName, mesh->getGroup());
    sm->useSharedVertices = readBool();
    sm->indexData->indexStart = 0;
    const std::uint32_t indexCount = readU32();
    bool is32 = readBool();
    need(static_cast<std::uint64_t>(indexCount) * (is32 ? 4 : 2), "索引");
    sm->indexData->indexCount = indexCount;

    HardwareBufferManagerBase* manager = mesh->getHardwareBufferManager();
    HardwareIndexBufferSharedPtr ibuf;
    void* indices = nullptr;
    if (indexCount > 0)
    {
        ibuf = manager->createIndexBuffer(is32 ? HardwareIndexBuffer::IT_32BIT : HardwareIndexBuffer::IT_16BIT,
                                          indexCount, mesh->getIndexBufferUsage(), mesh->isIndexBufferShadowed());
        sm->indexData->indexBuffer = ibuf;
        indices = ibuf->lock(HardwareBuffer::HBL_DISCARD);
        mLockedIndexBuffer = ibuf;
        if (is32)
            readU32s(static_cast<std::uint32_t*>(indices), indexCount);
        else
            readU16s(static_cast<std::uint16_t*>(indices), indexCount);

        if (is32 && mTraits.active && !mTraits.has32BitIndex && indexCount < mTraits.maxVertexIndex)
        {
            const auto* wide = static_cast<const std::uint32_t*>(indices);
            // Only lists whose values fit 16 bits: cutting a larger index would point it elsewhere.
            if (*std::max_element(wide, wide + indexCount) <= 0xFFFFu)
            {
                HardwareIndexBufferSharedPtr narrow = manager->createIndexBuffer(
                    HardwareIndexBuffer::IT_16BIT, indexCount, mesh->getIndexBufferUsage(),
                    mesh->isIndexBufferShadowed());
                auto* out = static_cast<std::uint16_t*>(narrow->lock(HardwareBuffer::HBL_DISCARD));
                for (std::uint32_t i = 0; i < indexCount; ++i)
                    out[i] = static_cast<std::uint16_t>(wide[i]);
                ibuf->unlock();
                ibuf = narrow;
                mLockedIndexBuffer = narrow;
                sm->indexData->indexBuffer = narrow;
                indices = out;
                is32 = false;
            }
        }
    }

    std::uint16_t id;
    if (!sm->useSharedVertices)
    {
        if (!nextChunk(id) || id != M_GEOMETRY)
            ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "Missing geometry data in mesh file",
                          "MeshSerializerImpl::readSubMesh");
        sm->vertexData = OGRE_NEW VertexData(manager);
        readGeometry(mesh, sm->vertexData);
    }

    VertexData* vertexData = sm->useSharedVertices ? mesh->sharedVertexData : sm->vertexData;
    checkIndices(indices, is32, indexCount, vertexCountOf(vertexData));
    if (vertexData && vertexData == mCurrentVertexData)
    {
        if (is32)
            updateTexCoordBounds(static_cast<const std::uint32_t*>(indices), indexCount, side.mTexCoordBounds);
        else
            updateTexCoordBounds(static_cast<const std::uint16_t*>(indices), indexCount, side.mTexCoordBounds);
    }
    if (ibuf)
    {
        ibuf->unlock();
        mLockedIndexBuffer.reset();
    }
    if (!sm->useSharedVertices)
        releaseLockedBuffers();

    mAssignmentChunkId = M_SUBMESH_BONE_ASSIGNMENT;
    while (nextChunk(id))
    {
        switch (id)
        {
        case M_SUBMESH_OPERATION:
            readSubMeshOperation(sm);
            break;
        case M_SUBMESH_BONE_ASSIGNMENT:
            readBoneAssignment(side.mVertexBoneAssignments, vertexCountOf(vertexData));
            break;
        case M_SUBMESH_TEXTURE_ALIAS:
            readSubMeshTextureAlias(sm);
            break;
        case M_GEOMETRY_BONE_ASSIGNMENTS:
            readBoneAssignments(side.mVertexBoneAssignments, vertexCountOf(vertexData));
            break;
        default:
            backpedal();
            return;
        }
    }
}

void MeshSerializerImpl::readSubMeshOperation(SubMesh* sub)
{
    const std::uint16_t op = readU16();
    if (op < RenderOperation::OT_POINT_LIST || op > RenderOperation::OT_TRIANGLE_FAN)
        damaged("图元类型" + std::to_string(op) + "无效");
    sub->operationType = static_cast<RenderOperation::OperationType>(op);
}

void MeshSerializerImpl::readSubMeshTextureAlias(SubMesh* sub)
{
    const std::string alias = readText();
    const std::string texture = readText();
    sub->addTextureAlias(alias, texture);
}

void MeshSerializerImpl::readGeometry(Mesh* mesh, VertexData* dest)
{
    releaseLockedBuffers();
    mCurrentVertexData = dest;
    dest->vertexStart = 0;
    dest->vertexCount = readU32();

    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id == M_GEOMETRY_VERTEX_DECLARATION)
            readGeometryVertexDeclaration(mesh, dest);
        else if (id == M_GEOMETRY_VERTEX_BUFFER)
            readGeometryVertexBuffer(mesh, dest);
        else
        {
            backpedal();
            break;
        }
    }
    // Vertex indices later in the file are checked against this count, and tables are
    // sized by it: a count that no vertex bytes back is not taken.
    if (dest->vertexCount > 0 && dest->vertexBufferBinding->getBufferCount() == 0)
        damaged("顶点数" + std::to_string(dest->vertexCount) + "没有顶点数据");
    if (mTraits.active)
        convertPackedColour(mTraits.colourType);
}

void MeshSerializerImpl::readGeometryVertexDeclaration(Mesh* mesh, VertexData* dest)
{
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_GEOMETRY_VERTEX_ELEMENT)
        {
            backpedal();
            return;
        }
        readGeometryVertexElement(mesh, dest);
    }
}

void MeshSerializerImpl::readGeometryVertexElement(Mesh* mesh, VertexData* dest)
{
    const std::uint16_t source = readU16();
    const std::uint16_t type = readU16();
    const std::uint16_t semantic = readU16();
    const std::uint16_t offset = readU16();
    const std::uint16_t index = readU16();
    if (type > VET_COLOUR_ABGR)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "Invalid type",
                      "VertexElement::getTypeCount");
    if (semantic < VES_POSITION || semantic > VES_TANGENT)
        damaged("顶点语义" + std::to_string(semantic) + "无效");
    // OGRE turns an unstated colour into its render system's type without touching the
    // bytes; the file's unstated colours are ARGB, so they are declared as such.
    const VertexElementType declared = type == VET_COLOUR ? VET_COLOUR_ARGB : static_cast<VertexElementType>(type);
    dest->vertexDeclaration->addElement(source, offset, declared, static_cast<VertexElementSemantic>(semantic), index);
    if (type == VET_COLOUR)
        engineLog(ENGINE_LOG_NORMAL, "Warning: VET_COLOUR element type is deprecated, you should use "
                                     "one of the more specific types to indicate the byte order. "
                                     "Use OgreMeshUpgrade on " +
                                         mesh->getName() + " as soon as possible. ");
}

void MeshSerializerImpl::readGeometryVertexBuffer(Mesh* mesh, VertexData* dest)
{
    const std::uint16_t bindIndex = readU16();
    const std::uint16_t vertexSize = readU16();
    std::uint16_t id;
    if (!nextChunk(id) || id != M_GEOMETRY_VERTEX_BUFFER_DATA)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, "Can't find vertex buffer data area",
                      "MeshSerializerImpl::readGeometryVertexBuffer");
    if (dest->vertexDeclaration->getVertexSize(bindIndex) != vertexSize)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "Buffer vertex size does not agree with vertex declaration",
                      "MeshSerializerImpl::readGeometryVertexBuffer");
    if (mLockedBuffers.count(bindIndex))
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, DUPLICATE_STREAM,
                      "MeshSerializerImpl::addLockedBuffer");
    // Every element must lie inside its vertex: conversions and bounds read there.
    for (const VertexElement& e : dest->vertexDeclaration->getElements())
        if (e.getSource() == bindIndex && e.getOffset() + e.getSize() > vertexSize)
            damaged("顶点元素超出顶点大小");
    const std::uint64_t bytes = static_cast<std::uint64_t>(dest->vertexCount) * vertexSize;
    need(bytes, "顶点数据");
    if (bytes == 0)
        return;

    HardwareVertexBufferSharedPtr vbuf = mesh->getHardwareBufferManager()->createVertexBuffer(
        vertexSize, dest->vertexCount, mesh->getVertexBufferUsage(), mesh->isVertexBufferShadowed());
    auto* data = static_cast<unsigned char*>(vbuf->lock(HardwareBuffer::HBL_DISCARD));
    try
    {
        readRaw(data, static_cast<std::size_t>(bytes));
    }
    catch (...)
    {
        vbuf->unlock();
        throw;
    }
    if (mFlipEndian)
        flipFromLittleEndian(data, dest, bindIndex, vertexSize);
    dest->vertexBufferBinding->setBinding(bindIndex, vbuf);
    addLockedBuffer(bindIndex, Buffer{data, vbuf});
}

void MeshSerializerImpl::readSkeletonLink(Mesh* mesh)
{
    mesh->setSkeletonName(readText());
}

void MeshSerializerImpl::readBoneAssignment(VertexBoneAssignments& holder, std::uint32_t vertexCount)
{
    VertexBoneAssignment assignment;
    assignment.vertexIndex = readU32();
    assignment.boneIndex = readU16();
    assignment.weight = readFloat();
    if (assignment.vertexIndex >= vertexCount)
        damaged("骨骼绑定的顶点" + std::to_string(assignment.vertexIndex) + "超出顶点数");
    holder.addBoneAssignment(assignment);
}

void MeshSerializerImpl::readBoneAssignments(VertexBoneAssignments&, std::uint32_t)
{
    // Not a chunk of this version: passed over by its length.
    skipChunkBody();
}

void MeshSerializerImpl::readBoundsInfo(Mesh* mesh)
{
    float v[7];
    readFloatArray(v, 7);
    // OGRE's box takes no minimum above its maximum, and padding needs finite corners.
    if (!std::all_of(v, v + 6, [](float f) { return std::isfinite(f); }) ||
        !(v[0] <= v[3] && v[1] <= v[4] && v[2] <= v[5]))
        damaged("包围盒无效");
    mesh->_setBounds(AxisAlignedBox(Vector3(v[0], v[1], v[2]), Vector3(v[3], v[4], v[5])), true);
    mesh->_setBoundingSphereRadius(v[6]);
}

void MeshSerializerImpl::readSubMeshNameTable(Mesh* mesh)
{
    std::map<std::uint16_t, std::string> names;
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_SUBMESH_NAME_TABLE_ELEMENT)
        {
            backpedal();
            break;
        }
        const std::uint16_t index = readU16();
        std::string name = readText();
        if (index >= mesh->getNumSubMeshes())
            damaged("子模型名表指向不存在的子模型" + std::to_string(index));
        names[index] = std::move(name);
    }
    for (const auto& entry : names)
        mesh->nameSubMesh(entry.second, entry.first);
}

void MeshSerializerImpl::readExtremes(Mesh* mesh)
{
    const std::uint16_t index = readU16();
    if (index >= mesh->getNumSubMeshes())
        damaged("端点表指向不存在的子模型" + std::to_string(index));
    if (mCurrentstreamLen < 8)
        damaged("端点表长度无效");
    const std::size_t floats = (mCurrentstreamLen - 8) / sizeof(float);
    need(floats * sizeof(float), "端点表");
    std::vector<float> values(floats);
    readFloatArray(values.data(), floats);
    SubMesh* sub = mesh->getSubMesh(index);
    for (std::size_t i = 0; i + 3 <= floats; i += 3)
        sub->extremityPoints.emplace_back(values[i], values[i + 1], values[i + 2]);
}

// ---------------------------------------------------------------------------------------
// Levels of detail

void MeshSerializerImpl::readMeshLodInfo(Mesh* mesh)
{
    const std::uint16_t numLevels = readU16();
    const bool manual = readBool();
    if (numLevels == 0)
        damaged("细节层次数为0");
    if (mesh->getNumLodLevels() > 1)
        damaged("细节层次重复");
    // OGRE takes no new levels once edge lists exist (they are per level).
    if (mesh->isEdgeListBuilt())
        damaged("细节层次在边表之后");
    // Every further level needs at least its usage chunk.
    need(static_cast<std::uint64_t>(numLevels - 1) * 10, "细节层次");
    mesh->_setLodInfo(numLevels);
    MeshAccess::hasManualLodLevel(*mesh) = manual;
    if (!manual)
        for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
            mesh->getSubMesh(i)->mLodFaceList.resize(numLevels - 1, nullptr);

    for (unsigned short level = 1; level < numLevels; ++level)
    {
        std::uint16_t id;
        if (!nextChunk(id) || id != M_MESH_LOD_USAGE)
            ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                          "Missing M_MESH_LOD_USAGE stream in " + mesh->getName(),
                          "MeshSerializerImpl::readMeshLodInfo");
        MeshLodUsage usage;
        usage.value = readFloat();
        usage.userValue = std::sqrt(std::max(usage.value, 0.0f));
        if (manual)
            readMeshLodUsageManual(mesh, level, usage);
        else
            readMeshLodUsageGenerated(mesh, level, usage);
        usage.edgeData = nullptr;
        MeshAccess::lodUsages(*mesh)[level] = usage;
    }
}

void MeshSerializerImpl::readMeshLodUsageManual(Mesh* mesh, unsigned short, MeshLodUsage& usage)
{
    std::uint16_t id;
    if (!nextChunk(id) || id != M_MESH_LOD_MANUAL)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "Missing M_MESH_LOD_MANUAL stream in " + mesh->getName(),
                      "MeshSerializerImpl::readMeshLodUsageManual");
    usage.manualName = readText();
    usage.manualMesh.reset();
}

void MeshSerializerImpl::readMeshLodUsageGenerated(Mesh* mesh, unsigned short level, MeshLodUsage& usage)
{
    usage.manualName.clear();
    usage.manualMesh.reset();
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        std::uint16_t id;
        if (!nextChunk(id) || id != M_MESH_LOD_GENERATED)
            ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                          "Missing M_MESH_LOD_GENERATED stream in " + mesh->getName(),
                          "MeshSerializerImpl::readMeshLodUsageGenerated");
        SubMesh* sub = mesh->getSubMesh(i);
        auto* indexData = OGRE_NEW IndexData();
        sub->mLodFaceList[level - 1] = indexData; // owned by the sub-mesh from here
        const std::uint32_t count = readU32();
        const bool is32 = readBool();
        need(static_cast<std::uint64_t>(count) * (is32 ? 4 : 2), "细节层次索引");
        indexData->indexStart = 0;
        indexData->indexCount = count;
        if (count == 0)
            continue;
        HardwareIndexBufferSharedPtr ibuf = mesh->getHardwareBufferManager()->createIndexBuffer(
            is32 ? HardwareIndexBuffer::IT_32BIT : HardwareIndexBuffer::IT_16BIT, count,
            mesh->getIndexBufferUsage(), mesh->isIndexBufferShadowed());
        indexData->indexBuffer = ibuf;
        void* indices = ibuf->lock(HardwareBuffer::HBL_DISCARD);
        try
        {
            if (is32)
                readU32s(static_cast<std::uint32_t*>(indices), count);
            else
                readU16s(static_cast<std::uint16_t*>(indices), count);
            checkIndices(indices, is32, count,
                         vertexCountOf(sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData));
        }
        catch (...)
        {
            ibuf->unlock();
            throw;
        }
        ibuf->unlock();
    }
}

// ---------------------------------------------------------------------------------------
// Edge lists

void MeshSerializerImpl::readEdgeList(Mesh* mesh)
{
    // Set first: OGRE frees edge data only of a mesh whose edge lists are built.
    MeshAccess::edgeListsBuilt(*mesh) = true;
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_EDGE_LIST_LOD)
        {
            backpedal();
            break;
        }
        const std::uint16_t lodIndex = readU16();
        const bool isManual = readBool();
        if (lodIndex >= MeshAccess::lodUsages(*mesh).size())
            damaged("边表的细节层次" + std::to_string(lodIndex) + "不存在");
        if (isManual)
            continue;
        // OGRE frees the edge data of manual levels above 0 with their own meshes.
        if (lodIndex > 0 && mesh->hasManualLodLevel())
            damaged("手工细节层次不应带边表");
        MeshLodUsage& usage = MeshAccess::lodUsages(*mesh)[lodIndex];
        if (usage.edgeData)
            damaged("边表重复");
        usage.edgeData = OGRE_NEW EdgeData();
        readEdgeListLodInfo(mesh, usage.edgeData);

        // Groups and triangles name their vertex data by vertex set.
        auto vertexSetData = [mesh](std::size_t set) -> const VertexData* {
            if (mesh->sharedVertexData)
            {
                if (set == 0)
                    return mesh->sharedVertexData;
                --set;
            }
            if (set >= mesh->getNumSubMeshes())
                return nullptr;
            return mesh->getSubMesh(static_cast<unsigned short>(set))->vertexData;
        };
        EdgeData* edges = usage.edgeData;
        for (const EdgeData::Triangle& t : edges->triangles)
        {
            const VertexData* data = vertexSetData(t.vertexSet);
            if (!data)
                damaged("边表三角形的顶点集无效");
            for (std::size_t k = 0; k < 3; ++k)
                if (t.vertIndex[k] >= data->vertexCount)
                    damaged("边表三角形的顶点超出顶点数");
        }
        for (EdgeData::EdgeGroup& group : edges->edgeGroups)
        {
            group.vertexData = vertexSetData(group.vertexSet);
            if (!group.vertexData)
                damaged("边组的顶点集无效");
            for (const EdgeData::Edge& e : group.edges)
                if (e.vertIndex[0] >= group.vertexData->vertexCount || e.vertIndex[1] >= group.vertexData->vertexCount)
                    damaged("边的顶点超出顶点数");
        }
    }
    MeshAccess::edgeListsBuilt(*mesh) = true;
}

void MeshSerializerImpl::readEdgeListLodInfo(Mesh*, EdgeData* edgeData)
{
    readEdgeListBody(edgeData, true, "MeshSerializerImpl::readEdgeListLodInfo");
}

void MeshSerializerImpl::readEdgeListBody(EdgeData* edgeData, bool closedAndRanges, const char* source)
{
    if (closedAndRanges)
        edgeData->isClosed = readBool();
    const std::uint32_t numTriangles = readU32();
    need(static_cast<std::uint64_t>(numTriangles) * 48, "边表三角形");
    const std::uint32_t numGroups = readU32();
    need(static_cast<std::uint64_t>(numTriangles) * 48 + static_cast<std::uint64_t>(numGroups) * (closedAndRanges ? 22 : 14),
         "边组");
    edgeData->triangles.resize(numTriangles);
    edgeData->triangleFaceNormals.resize(numTriangles);
    edgeData->triangleLightFacings.resize(numTriangles);
    for (std::uint32_t t = 0; t < numTriangles; ++t)
    {
        std::uint32_t v[8];
        readU32s(v, 8);
        EdgeData::Triangle& tri = edgeData->triangles[t];
        tri.indexSet = v[0];
        tri.vertexSet = v[1];
        for (int k = 0; k < 3; ++k)
        {
            tri.vertIndex[k] = v[2 + k];
            tri.sharedVertIndex[k] = v[5 + k];
        }
        float n[4];
        readFloatArray(n, 4);
        edgeData->triangleFaceNormals[t] = Vector4(n[0], n[1], n[2], n[3]);
    }
    edgeData->edgeGroups.resize(numGroups);
    for (std::uint32_t g = 0; g < numGroups; ++g)
    {
        std::uint16_t id;
        if (!nextChunk(id) || id != M_EDGE_GROUP)
            ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "Missing M_EDGE_GROUP stream", source);
        EdgeData::EdgeGroup& group = edgeData->edgeGroups[g];
        group.vertexSet = readU32();
        if (closedAndRanges)
        {
            group.triStart = readU32();
            group.triCount = readU32();
            if (group.triStart > numTriangles || group.triCount > numTriangles - group.triStart)
                damaged("边组的三角形范围无效");
        }
        const std::uint32_t numEdges = readU32();
        need(static_cast<std::uint64_t>(numEdges) * 25, "边");
        group.edges.resize(numEdges);
        for (std::uint32_t e = 0; e < numEdges; ++e)
        {
            std::uint32_t v[6];
            readU32s(v, 6);
            EdgeData::Edge& edge = group.edges[e];
            edge.triIndex[0] = v[0];
            edge.triIndex[1] = v[1];
            edge.vertIndex[0] = v[2];
            edge.vertIndex[1] = v[3];
            edge.sharedVertIndex[0] = v[4];
            edge.sharedVertIndex[1] = v[5];
            edge.degenerate = readBool();
            if (edge.triIndex[0] >= numTriangles || (!edge.degenerate && edge.triIndex[1] >= numTriangles))
                damaged("边的三角形超出三角形数");
        }
    }
}

void MeshSerializerImpl::reorganiseTriangles(EdgeData* edgeData)
{
    const std::size_t numTriangles = edgeData->triangles.size();
    auto& groups = edgeData->edgeGroups;
    if (groups.size() == 1)
    {
        groups[0].triStart = 0;
        groups[0].triCount = numTriangles;
        return;
    }
    for (auto& g : groups)
        g.triStart = g.triCount = 0;
    bool grouped = true;
    const EdgeData::EdgeGroup* previous = nullptr;
    for (std::size_t t = 0; t < numTriangles; ++t)
    {
        const std::size_t set = edgeData->triangles[t].vertexSet;
        if (set >= groups.size())
            ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "模型文件已损坏：边表三角形的顶点集无效",
                          "MeshSerializerImpl_v1_3::reorganiseTriangles");
        EdgeData::EdgeGroup& group = groups[set];
        if (&group != previous)
        {
            if (group.triCount == 0)
                group.triStart = t;
            else
                grouped = false;
        }
        previous = &group;
        ++group.triCount;
    }
    if (grouped)
        return;

    std::size_t start = 0;
    for (auto& g : groups)
    {
        g.triStart = start;
        start += g.triCount;
        g.triCount = 0;
    }
    EdgeData::TriangleList triangles(numTriangles);
    EdgeData::TriangleFaceNormalList normals(numTriangles);
    std::vector<std::size_t> moved(numTriangles);
    for (std::size_t t = 0; t < numTriangles; ++t)
    {
        EdgeData::EdgeGroup& group = groups[edgeData->triangles[t].vertexSet];
        const std::size_t to = group.triStart + group.triCount++;
        moved[t] = to;
        triangles[to] = edgeData->triangles[t];
        if (t < edgeData->triangleFaceNormals.size())
            normals[to] = edgeData->triangleFaceNormals[t];
    }
    edgeData->triangles.swap(triangles);
    edgeData->triangleFaceNormals.swap(normals);
    for (auto& g : groups)
        for (EdgeData::Edge& e : g.edges)
        {
            e.triIndex[0] = moved[e.triIndex[0]];
            if (!e.degenerate)
                e.triIndex[1] = moved[e.triIndex[1]];
        }
}

// ---------------------------------------------------------------------------------------
// Poses and animations

void MeshSerializerImpl::readPoses(Mesh* mesh)
{
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_POSE)
        {
            backpedal();
            return;
        }
        readPose(mesh);
    }
}

void MeshSerializerImpl::readPose(Mesh* mesh)
{
    const std::string name = readText();
    const std::uint16_t target = readU16();
    const VertexData* data = vertexDataOfTarget(mesh, target);
    if (!data)
        damaged("姿势的目标" + std::to_string(target) + "不存在");
    Pose* pose = mesh->createPose(target, name);
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_POSE_VERTEX)
        {
            backpedal();
            return;
        }
        const std::uint32_t vertex = readU32();
        float offset[3];
        readFloatArray(offset, 3);
        if (vertex >= data->vertexCount)
            damaged("姿势的顶点超出顶点数");
        pose->addVertex(vertex, Vector3(offset[0], offset[1], offset[2]));
    }
}

void MeshSerializerImpl::readAnimations(Mesh* mesh)
{
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_ANIMATION)
        {
            backpedal();
            return;
        }
        readAnimation(mesh);
    }
}

void MeshSerializerImpl::readAnimation(Mesh* mesh)
{
    const std::string name = readText();
    const float length = readFloat();
    Animation* animation = mesh->createAnimation(name, length);
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_ANIMATION_TRACK)
        {
            backpedal();
            return;
        }
        readAnimationTrack(mesh, animation);
    }
}

void MeshSerializerImpl::readAnimationTrack(Mesh* mesh, Animation* animation)
{
    const std::uint16_t type = readU16();
    const std::uint16_t target = readU16();
    if (type != VAT_MORPH && type != VAT_POSE)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "顶点动画轨道类型" + std::to_string(type) + "无效[" + mesh->getName() + "]",
                      "MeshSerializerImpl::readAnimationTrack");
    VertexData* data = vertexDataOfTarget(mesh, target);
    if (!data)
        damaged("动画轨道的目标" + std::to_string(target) + "不存在");
    VertexAnimationTrack* track =
        animation->createVertexTrack(target, data, static_cast<VertexAnimationType>(type));
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id == M_ANIMATION_MORPH_KEYFRAME && type == VAT_MORPH)
            readMorphKeyFrame(track);
        else if (id == M_ANIMATION_POSE_KEYFRAME && type == VAT_POSE)
            readPoseKeyFrame(mesh, track);
        else if (id == M_ANIMATION_MORPH_KEYFRAME || id == M_ANIMATION_POSE_KEYFRAME)
            damaged("关键帧与轨道类型不符");
        else
        {
            backpedal();
            return;
        }
    }
}

void MeshSerializerImpl::readMorphKeyFrame(VertexAnimationTrack* track)
{
    const float time = readFloat();
    VertexMorphKeyFrame* kf = track->createVertexMorphKeyFrame(time);
    const std::size_t count = track->getAssociatedVertexData()->vertexCount;
    need(static_cast<std::uint64_t>(count) * 12, "变形关键帧");
    if (count == 0)
        return;
    HardwareVertexBufferSharedPtr vbuf = mMesh->getHardwareBufferManager()->createVertexBuffer(
        VertexElement::getTypeSize(VET_FLOAT3), count, HardwareBuffer::HBU_STATIC, true);
    auto* positions = static_cast<float*>(vbuf->lock(HardwareBuffer::HBL_DISCARD));
    try
    {
        readFloatArray(positions, count * 3);
    }
    catch (...)
    {
        vbuf->unlock();
        throw;
    }
    vbuf->unlock();
    kf->setVertexBuffer(vbuf);
}

void MeshSerializerImpl::readPoseKeyFrame(Mesh* mesh, VertexAnimationTrack* track)
{
    const float time = readFloat();
    VertexPoseKeyFrame* kf = track->createVertexPoseKeyFrame(time);
    std::uint16_t id;
    while (nextChunk(id))
    {
        if (id != M_ANIMATION_POSE_REF)
        {
            backpedal();
            return;
        }
        const std::uint16_t poseIndex = readU16();
        const float influence = readFloat();
        if (poseIndex >= mesh->getPoseList().size())
            damaged("姿势引用" + std::to_string(poseIndex) + "不存在");
        kf->addPoseReference(poseIndex, influence);
    }
}

// ---------------------------------------------------------------------------------------
// Held buffers

void MeshSerializerImpl::addLockedBuffer(std::uint32_t bindIndex, const Buffer& buffer)
{
    if (mLockedBuffers.count(bindIndex))
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, DUPLICATE_STREAM,
                      "MeshSerializerImpl::addLockedBuffer");
    mLockedBuffers.emplace(bindIndex, buffer);
}

void MeshSerializerImpl::releaseLockedBuffers()
{
    for (auto& held : mLockedBuffers)
        unlockQuietly(held.second.buffer);
    mLockedBuffers.clear();
    mCurrentVertexData = nullptr;
}

void MeshSerializerImpl::convertPackedColour(VertexElementType destType)
{
    if (destType != VET_COLOUR_ARGB && destType != VET_COLOUR_ABGR)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "Invalid destType parameter",
                      "MeshSerializerImpl::convertPackedColour");
    if (!mCurrentVertexData)
        return;
    VertexDeclaration* decl = mCurrentVertexData->vertexDeclaration;
    auto needsConversion = [destType](VertexElementType t) {
        return t == VET_COLOUR || ((t == VET_COLOUR_ARGB || t == VET_COLOUR_ABGR) && t != destType);
    };
    for (auto& held : mLockedBuffers)
    {
        std::vector<VertexElement> convert;
        for (const VertexElement& e : decl->getElements())
            if (e.getSource() == held.first && needsConversion(e.getType()))
                convert.push_back(e);
        if (convert.empty())
            continue;
        const std::size_t vertexSize = held.second.buffer->getVertexSize();
        unsigned char* vertex = held.second.data;
        for (std::size_t v = 0; v < held.second.buffer->getNumVertices(); ++v, vertex += vertexSize)
            for (const VertexElement& e : convert)
            {
                const VertexElementType layout = e.getType() == VET_COLOUR ? VET_COLOUR_ARGB : e.getType();
                if (layout == destType)
                    continue;
                std::uint32_t value;
                std::memcpy(&value, vertex + e.getOffset(), 4);
                value = ((value >> 16) & 0xFF) | ((value & 0xFF) << 16) | (value & 0xFF00FF00);
                std::memcpy(vertex + e.getOffset(), &value, 4);
            }
        for (unsigned short i = 0; i < decl->getElementCount(); ++i)
        {
            const VertexElement* e = decl->getElement(i);
            if (needsConversion(e->getType()))
                decl->modifyElement(i, e->getSource(), e->getOffset(), destType, e->getSemantic(), e->getIndex());
        }
    }
}

template <typename Index>
AxisAlignedBox MeshSerializerImpl::calcTexCoordBounds(const Index* first, std::size_t count,
                                                      const VertexElement& element)
{
    AxisAlignedBox box;
    auto held = mLockedBuffers.find(element.getSource());
    if (held == mLockedBuffers.end())
        return box;
    const VertexElementType type = element.getType();
    if (type != VET_FLOAT1 && type != VET_FLOAT2 && type != VET_FLOAT3)
        return box;
    const std::size_t vertexSize = held->second.buffer->getVertexSize();
    const std::size_t vertices = held->second.buffer->getNumVertices();
    // A declaration from the file may place the element past the buffer's own vertex.
    if (element.getOffset() + VertexElement::getTypeSize(type) > vertexSize)
        return box;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (first[i] >= vertices)
            continue;
        float uvw[3] = {0.0f, 0.0f, 0.0f};
        const unsigned char* at = held->second.data + first[i] * vertexSize + element.getOffset();
        std::memcpy(uvw, at, VertexElement::getTypeSize(type));
        // A NaN coordinate makes no box (OGRE's boxes refuse it).
        if (std::isnan(uvw[0]) || std::isnan(uvw[1]) || std::isnan(uvw[2]))
            continue;
        box.merge(Vector3(uvw[0], uvw[1], uvw[2]));
    }
    return box;
}

template <typename Index>
static void updateBounds(MeshSerializerImpl& impl, VertexData* current, const Index* first, std::size_t count,
                         std::vector<AxisAlignedBox>& bounds)
{
    if (!current)
        return;
    for (const VertexElement& e : current->vertexDeclaration->getElements())
    {
        if (e.getSemantic() != VES_TEXTURE_COORDINATES)
            continue;
        const AxisAlignedBox box = impl.calcTexCoordBounds(first, count, e);
        while (bounds.size() <= e.getIndex())
            bounds.emplace_back(); // OGRE's default box: null, corners at -0.5 and 0.5
        bounds[e.getIndex()] = box;
    }
}

void MeshSerializerImpl::updateTexCoordBounds(const std::uint16_t* first, std::size_t count,
                                              std::vector<AxisAlignedBox>& bounds)
{
    updateBounds(*this, mCurrentVertexData, first, count, bounds);
}

void MeshSerializerImpl::updateTexCoordBounds(const std::uint32_t* first, std::size_t count,
                                              std::vector<AxisAlignedBox>& bounds)
{
    updateBounds(*this, mCurrentVertexData, first, count, bounds);
}

void MeshSerializerImpl::flipFromLittleEndian(void* data, VertexData* vertexData, unsigned short source,
                                              std::size_t vertexSize)
{
    std::vector<const VertexElement*> elements;
    for (const VertexElement& e : vertexData->vertexDeclaration->getElements())
        if (e.getSource() == source)
            elements.push_back(&e);
    flipEndian(data, vertexData->vertexCount, vertexSize, elements);
}

void MeshSerializerImpl::flipToLittleEndian(void* data, VertexData* vertexData, unsigned short source,
                                            std::size_t vertexSize)
{
    flipFromLittleEndian(data, vertexData, source, vertexSize);
}

void MeshSerializerImpl::flipEndian(void* data, std::size_t vertexCount, std::size_t vertexSize,
                                    const std::vector<const VertexElement*>& elements)
{
    auto* vertex = static_cast<unsigned char*>(data);
    for (std::size_t v = 0; v < vertexCount; ++v, vertex += vertexSize)
        for (const VertexElement* e : elements)
        {
            unsigned char* p = vertex + e->getOffset();
            switch (e->getType())
            {
            case VET_FLOAT1:
            case VET_FLOAT2:
            case VET_FLOAT3:
            case VET_FLOAT4:
                swapUnits(p, 4, VertexElement::getTypeCount(e->getType()));
                break;
            case VET_SHORT1:
            case VET_SHORT2:
            case VET_SHORT3:
            case VET_SHORT4:
                swapUnits(p, 2, VertexElement::getTypeCount(e->getType()));
                break;
            case VET_COLOUR:
            case VET_COLOUR_ARGB:
            case VET_COLOUR_ABGR:
                swapUnits(p, 4, 1);
                break;
            default:
                break;
            }
        }
}

// ---------------------------------------------------------------------------------------
// Export

namespace
{
std::size_t textLength(const std::string& s)
{
    return s.size();
}

const std::string& materialNameOf(const Mesh* mesh, unsigned short index)
{
    const SubMesh* sub = mesh->getSubMesh(index);
    if (!sub->getMaterialName().empty())
        return sub->getMaterialName();
    static const std::string none;
    std::shared_ptr<MeshAdditions> side = MeshAdditions::find(*mesh);
    const MeshAdditions::SubMeshAdditions* record = side ? side->findSubMesh(index) : nullptr;
    // The record outlives this call: the mesh holds it.
    return record ? record->mMaterialName : none;
}

const VertexBoneAssignments& holderOf(const Mesh* mesh, int subIndex)
{
    static const VertexBoneAssignments empty;
    std::shared_ptr<MeshAdditions> side = MeshAdditions::find(*mesh);
    if (!side)
        return empty;
    if (subIndex < 0)
        return side->mVertexBoneAssignments;
    const MeshAdditions::SubMeshAdditions* record = side->findSubMesh(static_cast<std::size_t>(subIndex));
    return record ? record->mVertexBoneAssignments : empty;
}

std::vector<std::pair<std::string, unsigned short>> sortedNames(const Mesh* mesh)
{
    std::vector<std::pair<std::string, unsigned short>> names(mesh->getSubMeshNameMap().begin(),
                                                              mesh->getSubMeshNameMap().end());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

void MeshSerializerImpl::exportMesh(const Mesh* mesh, const Ogre::DataStreamPtr& stream)
{
    engineLog(ENGINE_LOG_NORMAL, "MeshSerializer writing mesh data to " + stream->getName() + "...");
    mFlipEndian = false;
    if (mesh->getBounds().isNull() || mesh->getBoundingSphereRadius() == 0.0f)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "The Mesh you have supplied does not have its bounds completely defined. Define them first "
                      "before exporting.",
                      "MeshSerializerImpl::exportMesh");
    mStream = stream;
    try
    {
        const std::uint16_t header = M_HEADER;
        writeShorts(&header, 1);
        writeString(mVersion);
        engineLog(ENGINE_LOG_NORMAL, "File header written.");
        engineLog(ENGINE_LOG_NORMAL, "Writing mesh data...");
        writeMesh(mesh);
        engineLog(ENGINE_LOG_NORMAL, "Mesh data exported.");
    }
    catch (...)
    {
        mStream.reset();
        throw;
    }
    mStream.reset();
    engineLog(ENGINE_LOG_NORMAL, "MeshSerializer export successful.");
}

void MeshSerializerImpl::writeMesh(const Mesh* mesh)
{
    writeChunkHeader(M_MESH, calcMeshSize(mesh));
    const bool skeletal = mesh->hasSkeleton();
    writeBools(&skeletal, 1);
    if (mesh->sharedVertexData)
        writeGeometry(mesh->sharedVertexData);
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        engineLog(ENGINE_LOG_NORMAL, "Writing submesh...");
        writeSubMesh(mesh, i);
        engineLog(ENGINE_LOG_NORMAL, "Submesh exported.");
    }
    if (skeletal)
    {
        engineLog(ENGINE_LOG_NORMAL, "Exporting skeleton link...");
        writeSkeletonLink(mesh->getSkeletonName());
        engineLog(ENGINE_LOG_NORMAL, "Skeleton link exported.");
        mAssignmentChunkId = M_MESH_BONE_ASSIGNMENT;
        writeBoneAssignments(holderOf(mesh, -1));
    }
    if (mesh->getNumLodLevels() > 1)
    {
        engineLog(ENGINE_LOG_NORMAL, "Exporting LOD information....");
        writeLodInfo(mesh);
        engineLog(ENGINE_LOG_NORMAL, "LOD information exported.");
    }
    engineLog(ENGINE_LOG_NORMAL, "Exporting bounds information....");
    writeBoundsInfo(mesh);
    engineLog(ENGINE_LOG_NORMAL, "Bounds information exported.");
    engineLog(ENGINE_LOG_NORMAL, "Exporting submesh name table...");
    writeSubMeshNameTable(mesh);
    engineLog(ENGINE_LOG_NORMAL, "Submesh name table exported.");
    if (mesh->isEdgeListBuilt())
    {
        engineLog(ENGINE_LOG_NORMAL, "Exporting edge lists...");
        writeEdgeList(mesh);
        engineLog(ENGINE_LOG_NORMAL, "Edge lists exported");
    }
    if (!mesh->getPoseList().empty())
        writePoses(mesh);
    if (mesh->getNumAnimations() > 0)
        writeAnimations(mesh);
    writeExtremes(mesh);
}

void MeshSerializerImpl::writeSubMesh(const Mesh* mesh, unsigned short index)
{
    const SubMesh* sub = mesh->getSubMesh(index);
    writeChunkHeader(M_SUBMESH, calcSubMeshSize(mesh, index));
    writeString(materialNameOf(mesh, index));
    writeBools(&sub->useSharedVertices, 1);
    const std::uint32_t count = static_cast<std::uint32_t>(sub->indexData->indexCount);
    writeInts(&count, 1);
    const HardwareIndexBufferSharedPtr& ibuf = sub->indexData->indexBuffer;
    const bool is32 = ibuf && ibuf->getType() == HardwareIndexBuffer::IT_32BIT;
    writeBools(&is32, 1);
    if (count > 0)
    {
        if (!ibuf || ibuf->getNumIndexes() < count)
            ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "子模型的索引缓冲不足",
                          "MeshSerializerImpl::writeSubMesh");
        const void* data = ibuf->lock(HardwareBuffer::HBL_READ_ONLY);
        if (is32)
            writeInts(static_cast<const std::uint32_t*>(data), count);
        else
            writeShorts(static_cast<const std::uint16_t*>(data), count);
        ibuf->unlock();
    }
    if (!sub->useSharedVertices)
        writeGeometry(sub->vertexData);
    engineLog(ENGINE_LOG_NORMAL, "Exporting submesh texture aliases...");
    writeSubMeshTextureAliases(sub);
    engineLog(ENGINE_LOG_NORMAL, "Submesh texture aliases exported.");
    writeSubMeshOperation(sub);
    mAssignmentChunkId = M_SUBMESH_BONE_ASSIGNMENT;
    writeBoneAssignments(holderOf(mesh, index));
}

void MeshSerializerImpl::writeSubMeshOperation(const SubMesh* sub)
{
    writeChunkHeader(M_SUBMESH_OPERATION, calcSubMeshOperationSize(sub));
    const std::uint16_t op = static_cast<std::uint16_t>(sub->operationType);
    writeShorts(&op, 1);
}

void MeshSerializerImpl::writeSubMeshTextureAliases(const SubMesh* sub)
{
    auto it = sub->getAliasTextureIterator();
    while (it.hasMoreElements())
    {
        const std::string alias = it.peekNextKey();
        const std::string texture = it.getNext();
        writeChunkHeader(M_SUBMESH_TEXTURE_ALIAS, 8 + textLength(alias) + textLength(texture));
        writeString(alias);
        writeString(texture);
    }
}

void MeshSerializerImpl::writeGeometry(const VertexData* data)
{
    const VertexDeclaration::VertexElementList& elements = data->vertexDeclaration->getElements();
    const std::uint32_t vertexCount = static_cast<std::uint32_t>(data->vertexCount);
    std::size_t size = 16 + 16 * elements.size();
    for (const auto& binding : data->vertexBufferBinding->getBindings())
        size += 16 + binding.second->getSizeInBytes();
    writeChunkHeader(M_GEOMETRY, size);
    writeInts(&vertexCount, 1);

    writeChunkHeader(M_GEOMETRY_VERTEX_DECLARATION, 6 + 16 * elements.size());
    for (const VertexElement& e : elements)
    {
        writeChunkHeader(M_GEOMETRY_VERTEX_ELEMENT, 16);
        const std::uint16_t fields[5] = {e.getSource(), static_cast<std::uint16_t>(e.getType()),
                                         static_cast<std::uint16_t>(e.getSemantic()),
                                         static_cast<std::uint16_t>(e.getOffset()), e.getIndex()};
        writeShorts(fields, 5);
    }
    for (const auto& binding : data->vertexBufferBinding->getBindings())
    {
        const HardwareVertexBufferSharedPtr& vbuf = binding.second;
        const std::uint16_t fields[2] = {binding.first, static_cast<std::uint16_t>(vbuf->getVertexSize())};
        const std::size_t bytes = vbuf->getSizeInBytes();
        writeChunkHeader(M_GEOMETRY_VERTEX_BUFFER, 16 + bytes);
        writeShorts(fields, 2);
        writeChunkHeader(M_GEOMETRY_VERTEX_BUFFER_DATA, 6 + bytes);
        const void* vertices = vbuf->lock(HardwareBuffer::HBL_READ_ONLY);
        writeData(vertices, 1, bytes);
        vbuf->unlock();
    }
}

void MeshSerializerImpl::writeSkeletonLink(const std::string& name)
{
    writeChunkHeader(M_MESH_SKELETON_LINK, calcSkeletonLinkSize(name));
    writeString(name);
}

void MeshSerializerImpl::writeBoneAssignments(const VertexBoneAssignments& holder)
{
    for (const VertexBoneAssignment& a : holder.mBoneAssignments)
        writeBoneAssignment(a);
}

void MeshSerializerImpl::writeBoneAssignment(const VertexBoneAssignment& a)
{
    writeChunkHeader(mAssignmentChunkId, calcBoneAssignmentSize());
    const std::uint32_t vertex = a.vertexIndex;
    const std::uint16_t bone = a.boneIndex;
    const float weight = a.weight;
    writeInts(&vertex, 1);
    writeShorts(&bone, 1);
    writeFloats(&weight, 1);
}

void MeshSerializerImpl::writeLodInfo(const Mesh* mesh)
{
    const unsigned short levels = mesh->getNumLodLevels();
    const bool manual = mesh->hasManualLodLevel();
    writeLodSummary(levels, manual);
    const Mesh::MeshLodUsageList& usages = MeshAccess::lodUsages(*mesh);
    for (unsigned short level = 1; level < levels && level < usages.size(); ++level)
    {
        if (manual)
            writeLodUsageManual(usages[level]);
        else
            writeLodUsageGenerated(mesh, usages[level], level);
    }
}

void MeshSerializerImpl::writeLodSummary(unsigned short levels, bool manual)
{
    writeChunkHeader(M_MESH_LOD, 9);
    const std::uint16_t count = levels;
    writeShorts(&count, 1);
    writeBools(&manual, 1);
}

void MeshSerializerImpl::writeLodUsageManual(const MeshLodUsage& usage)
{
    writeChunkHeader(M_MESH_LOD_USAGE, 17 + textLength(usage.manualName));
    const float value = usage.value;
    writeFloats(&value, 1);
    writeChunkHeader(M_MESH_LOD_MANUAL, 7 + textLength(usage.manualName));
    writeString(usage.manualName);
}

void MeshSerializerImpl::writeLodUsageGenerated(const Mesh* mesh, const MeshLodUsage& usage, unsigned short level)
{
    auto faceList = [mesh, level](unsigned short i) -> const IndexData* {
        const SubMesh* sub = mesh->getSubMesh(i);
        return level - 1u < sub->mLodFaceList.size() ? sub->mLodFaceList[level - 1] : nullptr;
    };
    auto is32Of = [](const IndexData* d) {
        return d && d->indexBuffer && d->indexBuffer->getType() == HardwareIndexBuffer::IT_32BIT;
    };
    std::size_t size = 10;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        const IndexData* d = faceList(i);
        size += 11 + (d ? d->indexCount : 0) * (is32Of(d) ? 4 : 2);
    }
    writeChunkHeader(M_MESH_LOD_USAGE, size);
    const float value = usage.value;
    writeFloats(&value, 1);
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        const IndexData* d = faceList(i);
        const bool is32 = is32Of(d);
        const std::uint32_t count = d && d->indexBuffer ? static_cast<std::uint32_t>(d->indexCount) : 0;
        writeChunkHeader(M_MESH_LOD_GENERATED, 11 + count * (is32 ? 4 : 2));
        writeInts(&count, 1);
        writeBools(&is32, 1);
        if (count == 0)
            continue;
        const void* data = d->indexBuffer->lock(HardwareBuffer::HBL_READ_ONLY);
        if (is32)
            writeInts(static_cast<const std::uint32_t*>(data) + d->indexStart, count);
        else
            writeShorts(static_cast<const std::uint16_t*>(data) + d->indexStart, count);
        d->indexBuffer->unlock();
    }
}

void MeshSerializerImpl::writeBoundsInfo(const Mesh* mesh)
{
    writeChunkHeader(M_MESH_BOUNDS, 34);
    const Vector3& min = mesh->getBounds().getMinimum();
    const Vector3& max = mesh->getBounds().getMaximum();
    const float values[7] = {min.x, min.y, min.z, max.x, max.y, max.z, mesh->getBoundingSphereRadius()};
    writeFloats(values, 7);
}

void MeshSerializerImpl::writeSubMeshNameTable(const Mesh* mesh)
{
    writeChunkHeader(M_SUBMESH_NAME_TABLE, calcSubMeshNameTableSize(mesh));
    for (const auto& entry : sortedNames(mesh))
    {
        writeChunkHeader(M_SUBMESH_NAME_TABLE_ELEMENT, 9 + textLength(entry.first));
        const std::uint16_t index = entry.second;
        writeShorts(&index, 1);
        writeString(entry.first);
    }
}

void MeshSerializerImpl::writeEdgeList(const Mesh* mesh)
{
    writeChunkHeader(M_EDGE_LISTS, calcEdgeListSize(mesh));
    const Mesh::MeshLodUsageList& usages = MeshAccess::lodUsages(*mesh);
    for (unsigned short lod = 0; lod < usages.size(); ++lod)
    {
        const bool manual = lod > 0 && mesh->hasManualLodLevel();
        const EdgeData* edges = usages[lod].edgeData;
        writeChunkHeader(M_EDGE_LIST_LOD, calcEdgeListLodSize(edges, manual));
        writeShorts(&lod, 1);
        writeBools(&manual, 1);
        if (manual)
            continue;
        const bool closed = edges && edges->isClosed;
        const std::uint32_t numTriangles = edges ? static_cast<std::uint32_t>(edges->triangles.size()) : 0;
        const std::uint32_t numGroups = edges ? static_cast<std::uint32_t>(edges->edgeGroups.size()) : 0;
        writeBools(&closed, 1);
        writeInts(&numTriangles, 1);
        writeInts(&numGroups, 1);
        for (std::uint32_t t = 0; t < numTriangles; ++t)
        {
            const EdgeData::Triangle& tri = edges->triangles[t];
            const std::uint32_t v[8] = {static_cast<std::uint32_t>(tri.indexSet),
                                        static_cast<std::uint32_t>(tri.vertexSet),
                                        static_cast<std::uint32_t>(tri.vertIndex[0]),
                                        static_cast<std::uint32_t>(tri.vertIndex[1]),
                                        static_cast<std::uint32_t>(tri.vertIndex[2]),
                                        static_cast<std::uint32_t>(tri.sharedVertIndex[0]),
                                        static_cast<std::uint32_t>(tri.sharedVertIndex[1]),
                                        static_cast<std::uint32_t>(tri.sharedVertIndex[2])};
            writeInts(v, 8);
            const Vector4 n = t < edges->triangleFaceNormals.size() ? edges->triangleFaceNormals[t] : Vector4::ZERO;
            const float normal[4] = {n.x, n.y, n.z, n.w};
            writeFloats(normal, 4);
        }
        for (std::uint32_t g = 0; g < numGroups; ++g)
        {
            const EdgeData::EdgeGroup& group = edges->edgeGroups[g];
            writeChunkHeader(M_EDGE_GROUP, calcEdgeGroupSize(&group));
            const std::uint32_t head[4] = {static_cast<std::uint32_t>(group.vertexSet),
                                           static_cast<std::uint32_t>(group.triStart),
                                           static_cast<std::uint32_t>(group.triCount),
                                           static_cast<std::uint32_t>(group.edges.size())};
            writeInts(head, 4);
            for (const EdgeData::Edge& e : group.edges)
            {
                const std::uint32_t v[6] = {static_cast<std::uint32_t>(e.triIndex[0]),
                                            static_cast<std::uint32_t>(e.triIndex[1]),
                                            static_cast<std::uint32_t>(e.vertIndex[0]),
                                            static_cast<std::uint32_t>(e.vertIndex[1]),
                                            static_cast<std::uint32_t>(e.sharedVertIndex[0]),
                                            static_cast<std::uint32_t>(e.sharedVertIndex[1])};
                writeInts(v, 6);
                writeBools(&e.degenerate, 1);
            }
        }
    }
}

void MeshSerializerImpl::writePoses(const Mesh* mesh)
{
    writeChunkHeader(M_POSES, calcPosesSize(mesh));
    for (const Pose* pose : mesh->getPoseList())
        writePose(pose);
}

void MeshSerializerImpl::writePose(const Pose* pose)
{
    writeChunkHeader(M_POSE, calcPoseSize(pose));
    writeString(pose->getName());
    const std::uint16_t target = pose->getTarget();
    writeShorts(&target, 1);
    for (const auto& offset : pose->getVertexOffsets())
    {
        writeChunkHeader(M_POSE_VERTEX, calcPoseVertexSize());
        const std::uint32_t vertex = static_cast<std::uint32_t>(offset.first);
        writeInts(&vertex, 1);
        const float v[3] = {offset.second.x, offset.second.y, offset.second.z};
        writeFloats(v, 3);
    }
}

void MeshSerializerImpl::writeAnimations(const Mesh* mesh)
{
    writeChunkHeader(M_ANIMATIONS, calcAnimationsSize(mesh));
    for (unsigned short i = 0; i < mesh->getNumAnimations(); ++i)
    {
        const Animation* animation = mesh->getAnimation(i);
        engineLog(ENGINE_LOG_NORMAL, "Exporting animation " + animation->getName());
        writeAnimation(animation);
        engineLog(ENGINE_LOG_NORMAL, "Animation exported.");
    }
}

void MeshSerializerImpl::writeAnimation(const Animation* animation)
{
    writeChunkHeader(M_ANIMATION, calcAnimationSize(animation));
    writeString(animation->getName());
    const float length = animation->getLength();
    writeFloats(&length, 1);
    for (const auto& track : animation->_getVertexTrackList())
        writeAnimationTrack(track.second);
}

void MeshSerializerImpl::writeAnimationTrack(const VertexAnimationTrack* track)
{
    writeChunkHeader(M_ANIMATION_TRACK, calcAnimationTrackSize(track));
    const std::uint16_t head[2] = {static_cast<std::uint16_t>(track->getAnimationType()), track->getHandle()};
    writeShorts(head, 2);
    const std::size_t vertexCount = vertexCountOf(track->getAssociatedVertexData());
    for (unsigned short k = 0; k < track->getNumKeyFrames(); ++k)
    {
        if (track->getAnimationType() == VAT_MORPH)
            writeMorphKeyframe(track->getVertexMorphKeyFrame(k), vertexCount);
        else
            writePoseKeyframe(track->getVertexPoseKeyFrame(k));
    }
}

void MeshSerializerImpl::writeMorphKeyframe(const VertexMorphKeyFrame* kf, std::size_t vertexCount)
{
    writeChunkHeader(M_ANIMATION_MORPH_KEYFRAME, calcMorphKeyframeSize(vertexCount));
    const float time = kf->getTime();
    writeFloats(&time, 1);
    const HardwareVertexBufferSharedPtr& vbuf = kf->getVertexBuffer();
    const std::size_t have = vbuf ? std::min(vertexCount, vbuf->getNumVertices()) : 0;
    if (have)
    {
        const auto* base = static_cast<const unsigned char*>(vbuf->lock(HardwareBuffer::HBL_READ_ONLY));
        for (std::size_t v = 0; v < have; ++v)
            writeFloats(reinterpret_cast<const float*>(base + v * vbuf->getVertexSize()), 3);
        vbuf->unlock();
    }
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t v = have; v < vertexCount; ++v)
        writeFloats(zero, 3);
}

void MeshSerializerImpl::writePoseKeyframe(const VertexPoseKeyFrame* kf)
{
    writeChunkHeader(M_ANIMATION_POSE_KEYFRAME, calcPoseKeyframeSize(kf));
    const float time = kf->getTime();
    writeFloats(&time, 1);
    for (const VertexPoseKeyFrame::PoseRef& ref : kf->getPoseReferences())
        writePoseKeyframePoseRef(ref.poseIndex, ref.influence);
}

void MeshSerializerImpl::writePoseKeyframePoseRef(unsigned short poseIndex, float influence)
{
    writeChunkHeader(M_ANIMATION_POSE_REF, calcPoseKeyframePoseRefSize());
    const std::uint16_t index = poseIndex;
    writeShorts(&index, 1);
    writeFloats(&influence, 1);
}

void MeshSerializerImpl::writeExtremes(const Mesh* mesh)
{
    bool any = false;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        const SubMesh* sub = mesh->getSubMesh(i);
        if (sub->extremityPoints.empty())
            continue;
        if (!any)
            engineLog(ENGINE_LOG_NORMAL, "Writing submesh extremes...");
        any = true;
        writeSubMeshExtremes(i, sub);
    }
    if (any)
        engineLog(ENGINE_LOG_NORMAL, "Extremes exported.");
}

void MeshSerializerImpl::writeSubMeshExtremes(unsigned short index, const SubMesh* sub)
{
    writeChunkHeader(M_TABLE_EXTREMES, 8 + 12 * sub->extremityPoints.size());
    const std::uint16_t i = index;
    writeShorts(&i, 1);
    for (const Vector3& p : sub->extremityPoints)
    {
        const float v[3] = {p.x, p.y, p.z};
        writeFloats(v, 3);
    }
}

// ---------------------------------------------------------------------------------------
// Lengths

std::size_t MeshSerializerImpl::calcMeshSize(const Mesh* mesh)
{
    std::size_t size = 10;
    if (mesh->sharedVertexData && mesh->sharedVertexData->vertexCount > 0)
        size += calcGeometrySize(mesh->sharedVertexData);
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
        size += calcSubMeshSize(mesh, i);
    if (mesh->hasSkeleton())
        size += calcSkeletonLinkSize(mesh->getSkeletonName());
    size += calcSubMeshNameTableSize(mesh);
    if (mesh->isEdgeListBuilt())
        size += calcEdgeListSize(mesh);
    for (unsigned short i = 0; i < mesh->getNumAnimations(); ++i)
        size += calcAnimationSize(mesh->getAnimation(i));
    return size;
}

std::size_t MeshSerializerImpl::calcSubMeshSize(const Mesh* mesh, unsigned short index)
{
    const SubMesh* sub = mesh->getSubMesh(index);
    std::size_t size = 13 + textLength(materialNameOf(mesh, index)) + 4 * sub->indexData->indexCount;
    if (!sub->useSharedVertices)
        size += calcGeometrySize(sub->vertexData);
    size += calcSubMeshTextureAliasesSize(sub);
    size += calcSubMeshOperationSize(sub);
    size += calcBoneAssignmentsSize(holderOf(mesh, index));
    return size;
}

std::size_t MeshSerializerImpl::calcGeometrySize(const VertexData* data)
{
    std::size_t size = 10;
    for (const VertexElement& e : data->vertexDeclaration->getElements())
        size += VertexElement::getTypeSize(e.getType()) * data->vertexCount;
    return size;
}

std::size_t MeshSerializerImpl::calcSkeletonLinkSize(const std::string& name)
{
    return 7 + textLength(name);
}

std::size_t MeshSerializerImpl::calcBoneAssignmentsSize(const VertexBoneAssignments& holder)
{
    return holder.mBoneAssignments.size() * calcBoneAssignmentSize();
}

std::size_t MeshSerializerImpl::calcBoneAssignmentSize()
{
    return 16;
}

std::size_t MeshSerializerImpl::calcSubMeshOperationSize(const SubMesh*)
{
    return 8;
}

std::size_t MeshSerializerImpl::calcSubMeshNameTableSize(const Mesh* mesh)
{
    std::size_t size = 6;
    for (const auto& entry : mesh->getSubMeshNameMap())
        size += 9 + textLength(entry.first);
    return size;
}

std::size_t MeshSerializerImpl::calcEdgeListSize(const Mesh* mesh)
{
    std::size_t size = 6;
    const Mesh::MeshLodUsageList& usages = MeshAccess::lodUsages(*mesh);
    for (unsigned short lod = 0; lod < usages.size(); ++lod)
        size += calcEdgeListLodSize(usages[lod].edgeData, lod > 0 && mesh->hasManualLodLevel());
    return size;
}

std::size_t MeshSerializerImpl::calcEdgeListLodSize(const EdgeData* data, bool manual)
{
    if (manual)
        return 9;
    std::size_t size = 18;
    if (data)
    {
        size += 48 * data->triangles.size();
        for (const EdgeData::EdgeGroup& g : data->edgeGroups)
            size += calcEdgeGroupSize(&g);
    }
    return size;
}

std::size_t MeshSerializerImpl::calcEdgeGroupSize(const void* group)
{
    return 22 + 25 * static_cast<const EdgeData::EdgeGroup*>(group)->edges.size();
}

std::size_t MeshSerializerImpl::calcPosesSize(const Mesh* mesh)
{
    std::size_t size = 6;
    for (const Pose* pose : mesh->getPoseList())
        size += calcPoseSize(pose);
    return size;
}

std::size_t MeshSerializerImpl::calcPoseSize(const Pose* pose)
{
    return 9 + textLength(pose->getName()) + pose->getVertexOffsets().size() * calcPoseVertexSize();
}

std::size_t MeshSerializerImpl::calcAnimationsSize(const Mesh* mesh)
{
    std::size_t size = 6;
    for (unsigned short i = 0; i < mesh->getNumAnimations(); ++i)
        size += calcAnimationSize(mesh->getAnimation(i));
    return size;
}

std::size_t MeshSerializerImpl::calcAnimationSize(const Animation* animation)
{
    std::size_t size = 11 + textLength(animation->getName());
    for (const auto& track : animation->_getVertexTrackList())
        size += calcAnimationTrackSize(track.second);
    return size;
}

std::size_t MeshSerializerImpl::calcAnimationTrackSize(const VertexAnimationTrack* track)
{
    std::size_t size = 10;
    const std::size_t vertexCount = vertexCountOf(track->getAssociatedVertexData());
    for (unsigned short k = 0; k < track->getNumKeyFrames(); ++k)
    {
        if (track->getAnimationType() == VAT_MORPH)
            size += calcMorphKeyframeSize(vertexCount);
        else
            size += calcPoseKeyframeSize(track->getVertexPoseKeyFrame(k));
    }
    return size;
}

std::size_t MeshSerializerImpl::calcMorphKeyframeSize(std::size_t vertexCount)
{
    // One more than the chunk holds; readers never use it.
    return 11 + 12 * vertexCount;
}

std::size_t MeshSerializerImpl::calcPoseKeyframeSize(const VertexPoseKeyFrame* kf)
{
    return 10 + kf->getPoseReferences().size() * calcPoseKeyframePoseRefSize();
}

std::size_t MeshSerializerImpl::calcPoseKeyframePoseRefSize()
{
    return 12;
}

std::size_t MeshSerializerImpl::calcPoseVertexSize()
{
    return 22;
}

std::size_t MeshSerializerImpl::calcSubMeshTextureAliasesSize(const SubMesh* sub)
{
    std::size_t size = 0;
    auto it = sub->getAliasTextureIterator();
    while (it.hasMoreElements())
    {
        size += 8 + textLength(it.peekNextKey());
        size += textLength(it.getNext());
    }
    return size;
}
} // namespace Ext
} // namespace Ogre
