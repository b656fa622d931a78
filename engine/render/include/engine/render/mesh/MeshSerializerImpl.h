#pragma once
#include <OgreHardwareVertexBuffer.h>
#include <OgreSerializer.h>
#include <OgreVertexBoneAssignment.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ogre
{
class VertexBoneAssignments;
class VertexPoseKeyFrame;
struct MeshLodUsage;
class EdgeData;

namespace Ext
{
class MeshAdditions;

// Reads and writes mesh files of version "[MeshSerializer_v1.40]"; the other versions
// derive from it. Every vertex buffer read stays locked ("held") until its geometry is
// processed: packed colours are converted, 32-bit index lists narrowed and texture
// coordinate bounds taken from that one lock.
//
// Everything read from a file is checked before it is used: counts and lengths against
// the bytes left, element types and offsets against their vertex, indices, assignments
// and targets against the vertex data and sub-meshes they name. A damaged file is
// refused with an exception; a failed import unlocks and releases what it read and
// leaves the mesh empty.
class MeshSerializerImpl : public Serializer
{
public:
    // What the active render system asks of loaded geometry.
    struct RenderTraits
    {
        bool active = false;
        bool has32BitIndex = true;
        std::uint32_t maxVertexIndex = 0xFFFFFFFFu;
        VertexElementType colourType = VET_COLOUR_ABGR;

        // From the root's active render system; inactive without one. OGRE reports no
        // maximum vertex index: 65535 without 32-bit indices.
        static RenderTraits fromRoot();
    };

    struct Buffer
    {
        unsigned char* data = nullptr;
        HardwareVertexBufferSharedPtr buffer;
    };

    MeshSerializerImpl();
    virtual ~MeshSerializerImpl();

    const std::string& getVersion() const { return mVersion; }
    void setRenderTraits(const RenderTraits& traits)
    {
        mTraits = traits;
        mTraitsSet = true;
    }

    // Reads the first uint16 of a stream at its start: true when the file's byte order is
    // not the machine's. Refuses a stream not at its start or without a header id.
    static bool determineByteOrder(const Ogre::DataStreamPtr& stream);

    void importMesh(const Ogre::DataStreamPtr& stream, Mesh* mesh);
    void exportMesh(const Mesh* mesh, const Ogre::DataStreamPtr& stream);

    // Held buffers.
    void addLockedBuffer(std::uint32_t bindIndex, const Buffer& buffer);
    void releaseLockedBuffers();
    void convertPackedColour(VertexElementType destType);
    void updateTexCoordBounds(const std::uint16_t* first, std::size_t count, std::vector<AxisAlignedBox>& bounds);
    void updateTexCoordBounds(const std::uint32_t* first, std::size_t count, std::vector<AxisAlignedBox>& bounds);
    template <typename Index>
    AxisAlignedBox calcTexCoordBounds(const Index* first, std::size_t count, const VertexElement& element);

    // Regroups the triangles of an edge list by group (files before v1.40 do not keep
    // them grouped); edges follow their triangles.
    static void reorganiseTriangles(EdgeData* edgeData);

protected:
    // Writers.
    virtual void writeSubMeshNameTable(const Mesh* mesh);
    virtual void writeMesh(const Mesh* mesh);
    virtual void writeSubMesh(const Mesh* mesh, unsigned short index);
    virtual void writeSubMeshOperation(const SubMesh* sub);
    virtual void writeSubMeshTextureAliases(const SubMesh* sub);
    virtual void writeGeometry(const VertexData* data);
    virtual void writeSkeletonLink(const std::string& name);
    virtual void writeBoneAssignments(const VertexBoneAssignments& holder);
    virtual void writeBoneAssignment(const VertexBoneAssignment& assignment);
    virtual void writeLodInfo(const Mesh* mesh);
    virtual void writeLodSummary(unsigned short levels, bool manual);
    virtual void writeLodUsageManual(const MeshLodUsage& usage);
    virtual void writeLodUsageGenerated(const Mesh* mesh, const MeshLodUsage& usage, unsigned short level);
    virtual void writeBoundsInfo(const Mesh* mesh);
    virtual void writeEdgeList(const Mesh* mesh);
    virtual void writeAnimations(const Mesh* mesh);
    virtual void writeAnimation(const Animation* animation);
    virtual void writePoses(const Mesh* mesh);
    virtual void writePose(const Pose* pose);
    virtual void writeAnimationTrack(const VertexAnimationTrack* track);
    virtual void writeMorphKeyframe(const VertexMorphKeyFrame* kf, std::size_t vertexCount);
    virtual void writePoseKeyframe(const VertexPoseKeyFrame* kf);
    virtual void writePoseKeyframePoseRef(unsigned short poseIndex, float influence);
    virtual void writeExtremes(const Mesh* mesh);
    virtual void writeSubMeshExtremes(unsigned short index, const SubMesh* sub);

    // Lengths written into chunk headers.
    virtual std::size_t calcMeshSize(const Mesh* mesh);
    virtual std::size_t calcSubMeshSize(const Mesh* mesh, unsigned short index);
    virtual std::size_t calcGeometrySize(const VertexData* data);
    virtual std::size_t calcSkeletonLinkSize(const std::string& name);
    virtual std::size_t calcBoneAssignmentsSize(const VertexBoneAssignments& holder);
    virtual std::size_t calcBoneAssignmentSize();
    virtual std::size_t calcSubMeshOperationSize(const SubMesh* sub);
    virtual std::size_t calcSubMeshNameTableSize(const Mesh* mesh);
    virtual std::size_t calcEdgeListSize(const Mesh* mesh);
    virtual std::size_t calcEdgeListLodSize(const EdgeData* data, bool manual);
    virtual std::size_t calcEdgeGroupSize(const void* group);
    virtual std::size_t calcPosesSize(const Mesh* mesh);
    virtual std::size_t calcPoseSize(const Pose* pose);
    virtual std::size_t calcAnimationsSize(const Mesh* mesh);
    virtual std::size_t calcAnimationSize(const Animation* animation);
    virtual std::size_t calcAnimationTrackSize(const VertexAnimationTrack* track);
    virtual std::size_t calcMorphKeyframeSize(std::size_t vertexCount);
    virtual std::size_t calcPoseKeyframeSize(const VertexPoseKeyFrame* kf);
    virtual std::size_t calcPoseKeyframePoseRefSize();
    virtual std::size_t calcPoseVertexSize();
    virtual std::size_t calcSubMeshTextureAliasesSize(const SubMesh* sub);

    // Readers.
    virtual void readTextureLayer() {}
    virtual void readSubMeshNameTable(Mesh* mesh);
    virtual void readMesh(Mesh* mesh);
    virtual void readSubMesh(Mesh* mesh);
    virtual void readSubMeshOperation(SubMesh* sub);
    virtual void readSubMeshTextureAlias(SubMesh* sub);
    virtual void readGeometry(Mesh* mesh, VertexData* dest);
    virtual void readGeometryVertexDeclaration(Mesh* mesh, VertexData* dest);
    virtual void readGeometryVertexElement(Mesh* mesh, VertexData* dest);
    virtual void readGeometryVertexBuffer(Mesh* mesh, VertexData* dest);
    virtual void readSkeletonLink(Mesh* mesh);
    // One record (v1.40 and older); v2.00 skips the chunk.
    virtual void readBoneAssignment(VertexBoneAssignments& holder, std::uint32_t vertexCount);
    // One block (v2.00); older versions skip the chunk.
    virtual void readBoneAssignments(VertexBoneAssignments& holder, std::uint32_t vertexCount);
    virtual void readMeshLodInfo(Mesh* mesh);
    virtual void readMeshLodUsageManual(Mesh* mesh, unsigned short level, MeshLodUsage& usage);
    virtual void readMeshLodUsageGenerated(Mesh* mesh, unsigned short level, MeshLodUsage& usage);
    virtual void readBoundsInfo(Mesh* mesh);
    virtual void readEdgeList(Mesh* mesh);
    virtual void readEdgeListLodInfo(Mesh* mesh, EdgeData* edgeData);
    virtual void readPoses(Mesh* mesh);
    virtual void readPose(Mesh* mesh);
    virtual void readAnimations(Mesh* mesh);
    virtual void readAnimation(Mesh* mesh);
    virtual void readAnimationTrack(Mesh* mesh, Animation* animation);
    virtual void readMorphKeyFrame(VertexAnimationTrack* track);
    virtual void readPoseKeyFrame(Mesh* mesh, VertexAnimationTrack* track);
    virtual void readExtremes(Mesh* mesh);

    // Vertex components from and to the file's byte order.
    virtual void flipFromLittleEndian(void* data, VertexData* vertexData, unsigned short source, std::size_t size);
    virtual void flipToLittleEndian(void* data, VertexData* vertexData, unsigned short source, std::size_t size);
    virtual void flipEndian(void* data, std::size_t vertexCount, std::size_t vertexSize,
                            const std::vector<const VertexElement*>& elements);

    // Checked reading.
    std::size_t bytesLeft() const;
    void need(std::uint64_t bytes, const char* what) const;
    [[noreturn]] void damaged(const std::string& what) const;
    void readRaw(void* dest, std::size_t bytes);
    std::uint16_t readU16();
    std::uint32_t readU32();
    float readFloat();
    bool readBool();
    std::string readText();
    void readU16s(std::uint16_t* dest, std::size_t count);
    void readU32s(std::uint32_t* dest, std::size_t count);
    void readFloatArray(float* dest, std::size_t count);
    // The next chunk id, false at the end of the stream.
    bool nextChunk(std::uint16_t& id);
    void backpedal();
    void skipChunkBody();

    void readHeader();
    // The edge-list body shared by every version; v1.30 has no closed flag and no group ranges.
    void readEdgeListBody(EdgeData* edgeData, bool closedAndRanges, const char* source);
    // Bytes written for the per-record assignment chunks (mesh or sub-mesh id).
    std::uint16_t mAssignmentChunkId = 0;

    VertexData* vertexDataOfTarget(Mesh* mesh, unsigned short target) const;
    static std::uint32_t vertexCountOf(const VertexData* data);
    MeshAdditions& additions();
    void checkIndices(const void* indices, bool is32, std::size_t count, std::uint32_t vertexCount) const;
    void abandonImport(Mesh* mesh);

    std::map<std::uint32_t, Buffer> mLockedBuffers;
    VertexData* mCurrentVertexData = nullptr;
    HardwareIndexBufferSharedPtr mLockedIndexBuffer;
    RenderTraits mTraits;
    bool mTraitsSet = false;
    Mesh* mMesh = nullptr;
    std::size_t mChunkStart = 0;
    // Whether chunks whose written length is exact must fit the bytes left (v1.30 on).
    bool mExactLengths = true;
};
} // namespace Ext
} // namespace Ogre
