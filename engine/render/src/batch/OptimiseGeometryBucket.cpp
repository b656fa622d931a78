#include "engine/render/batch/OptimiseGeometryBucket.h"

#include "engine/core/name/TOgreName.h"
#include "engine/render/batch/MergedAtlas.h"
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreVertexIndexData.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Ogre
{
namespace
{
std::atomic<std::int32_t> s_cloneCounter{0};

// Blended merged geometry is compiled under this mesh name (quoted by its warnings).
const char* const MERGED_MESH_NAME = "动态合并模型";

unsigned short distortionSchemeIndex()
{
    static const unsigned short index = MaterialManager::getSingleton()._getSchemeIndex("DistortionAndGlow");
    return index;
}
} // namespace

OptimiseGeometryBucket::~OptimiseGeometryBucket() = default;

void OptimiseGeometryBucket::addCommonGeometry(const BatchOptimise::Geometry& geometry)
{
    if (findCommon(geometry))
        return;
    CommonGeometry common;
    common.vertexData = geometry.vertexData;
    common.boneAssignments = geometry.boneAssignments;
    if (!commonGeometries.empty())
        common.vertexStart =
            commonGeometries.back().vertexStart + std::uint32_t(commonGeometries.back().vertexData->vertexCount);
    commonGeometries.push_back(common);
}

const OptimiseGeometryBucket::CommonGeometry* OptimiseGeometryBucket::findCommon(
    const BatchOptimise::Geometry& geometry) const
{
    for (const CommonGeometry& c : commonGeometries)
        if (c.vertexData == geometry.vertexData && c.boneAssignments == geometry.boneAssignments)
            return &c;
    return nullptr;
}

bool OptimiseGeometryBucket::usesSkinningProgram() const
{
    for (const BatchOptimise::Geometry& g : geometries)
    {
        if (!g.material)
            continue;
        for (const Technique* technique : g.material->getTechniques())
        {
            if (technique->_getSchemeIndex() == distortionSchemeIndex())
                continue;
            for (const Pass* pass : technique->getPasses())
                if (pass->hasVertexProgram() && pass->getVertexProgram() &&
                    pass->getVertexProgram()->isSkeletalAnimationIncluded())
                    return true;
        }
    }
    return false;
}

void OptimiseGeometryBucket::mergeVertexDeclarations(VertexDeclaration& target, const VertexDeclaration& source)
{
    for (const VertexElement& e : source.getElements())
    {
        const VertexElementSemantic semantic = e.getSemantic();
        if (semantic == VES_BLEND_WEIGHTS || semantic == VES_BLEND_INDICES)
            continue;
        const unsigned short buffer = (semantic == VES_POSITION || semantic == VES_NORMAL) ? 0 : 1;
        const VertexElement* found = target.findElementBySemantic(semantic, e.getIndex());
        if (!found)
        {
            target.addElement(buffer, 0, e.getType(), semantic, e.getIndex());
            continue;
        }
        if (VertexElement::getTypeSize(found->getType()) >= VertexElement::getTypeSize(e.getType()))
            continue;
        const VertexDeclaration::VertexElementList& list = target.getElements();
        const unsigned short at = static_cast<unsigned short>(std::distance(
            list.begin(), std::find_if(list.begin(), list.end(), [&](const VertexElement& x) { return &x == found; })));
        target.modifyElement(at, found->getSource(), found->getOffset(), e.getType(), semantic, e.getIndex());
    }
    target.sort();
    unsigned short index = 0;
    std::size_t offset = 0;
    int current = -1;
    const VertexDeclaration::VertexElementList elements = target.getElements();
    for (const VertexElement& e : elements)
    {
        if (int(e.getSource()) != current)
        {
            current = e.getSource();
            offset = 0;
        }
        target.modifyElement(index++, e.getSource(), offset, e.getType(), e.getSemantic(), e.getIndex());
        offset += VertexElement::getTypeSize(e.getType());
    }
}

template <typename Index>
bool OptimiseGeometryBucket::fillIndexBuffer(const HardwareIndexBufferSharedPtr& buffer)
{
    std::stable_sort(geometries.begin(), geometries.end(),
                     [](const BatchOptimise::Geometry& a, const BatchOptimise::Geometry& b) {
                         return isLargerBoxArea(a.texCoordBounds, b.texCoordBounds);
                     });
    result.indexData->indexBuffer = buffer;
    const std::size_t total = result.indexData->indexCount;
    Index* out = static_cast<Index*>(buffer->lock(HardwareBuffer::HBL_DISCARD));
    std::size_t written = 0;
    for (const BatchOptimise::Geometry& g : geometries)
    {
        const CommonGeometry* common = findCommon(g);
        if (!common || g.texCoordBounds.empty())
        {
            buffer->unlock();
            return false;
        }
        const HardwareIndexBufferSharedPtr& from = g.indexData->indexBuffer;
        // Clamped to the source's buffer and to what is left of the destination.
        const std::size_t start = std::min(g.indexData->indexStart, from->getNumIndexes());
        const std::size_t count = std::min({g.indexData->indexCount, from->getNumIndexes() - start, total - written});
        const void* in = from->lock(HardwareBuffer::HBL_READ_ONLY);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint32_t value = from->getType() == HardwareIndexBuffer::IT_32BIT
                                            ? static_cast<const std::uint32_t*>(in)[start + i]
                                            : static_cast<const std::uint16_t*>(in)[start + i];
            out[written + i] = static_cast<Index>(value + common->vertexStart);
        }
        from->unlock();
        written += std::min(g.indexData->indexCount, total - written);
    }
    buffer->unlock();
    return true;
}

void OptimiseGeometryBucket::copyVertices(VertexData& merged)
{
    const VertexDeclaration& declaration = *merged.vertexDeclaration;
    std::vector<unsigned char*> targets;
    for (unsigned short s = 0; s <= declaration.getMaxSource(); ++s)
        targets.push_back(static_cast<unsigned char*>(merged.vertexBufferBinding->getBuffer(s)->lock(HardwareBuffer::HBL_NORMAL)));
    for (const CommonGeometry& common : commonGeometries)
    {
        const VertexData& from = *common.vertexData;
        for (const auto& binding : from.vertexBufferBinding->getBindings())
        {
            const unsigned short j = binding.first;
            const HardwareVertexBufferSharedPtr& buffer = binding.second;
            if (j >= common.lockedBuffers.size() || !common.lockedBuffers[j])
                continue;
            const std::size_t sourceSize = buffer->getVertexSize();
            const std::size_t last = std::min(buffer->getNumVertices(), from.vertexStart + from.vertexCount);
            for (const VertexElement& e : from.vertexDeclaration->getElements())
            {
                if (e.getSource() != j)
                    continue;
                const VertexElement* to = declaration.findElementBySemantic(e.getSemantic(), e.getIndex());
                if (!to)
                    continue;
                const std::size_t toSize = to->getSize();
                const std::size_t size = std::min(e.getSize(), toSize);
                const std::size_t stride = declaration.getVertexSize(to->getSource());
                const unsigned char* in = static_cast<const unsigned char*>(common.lockedBuffers[j]);
                for (std::size_t v = from.vertexStart; v < last; ++v)
                {
                    unsigned char* dest =
                        targets[to->getSource()] + (common.vertexStart + v - from.vertexStart) * stride + to->getOffset();
                    std::memset(dest, 0, toSize);
                    std::memcpy(dest, in + v * sourceSize + e.getOffset(), size);
                }
            }
        }
    }
    for (unsigned short s = 0; s <= declaration.getMaxSource(); ++s)
        merged.vertexBufferBinding->getBuffer(s)->unlock();
}

OptimiseGeometryBucket::BuildResult OptimiseGeometryBucket::build()
{
    if (geometries.size() == 1)
        result = geometries.front().asResult();
    std::size_t total = 0;
    for (const BatchOptimise::Geometry& g : geometries)
    {
        addCommonGeometry(g);
        total += g.indexData->indexCount;
    }
    const bool skinning = usesSkinningProgram();

    result.material = materialBatch.material;
    if (materialBatch.material)
        result.cloneName = materialBatch.material->getName() + "_dynamic" + std::to_string(++s_cloneCounter);
    if (materialBatch.textureBatch && materialBatch.textureBatch->mergedTexture)
        result.mergedTexture = materialBatch.textureBatch->mergedTexture;
    if (geometries.size() == 1)
        return MERGED;

    result.indexData = new IndexData;
    result.indexData->indexStart = 0;
    result.indexData->indexCount = total;
    result.ownsIndexData = true;
    result.operationType = materialBatch.operationType;
    result.owner = materialBatch.owner;

    bool filled = true;
    if (commonGeometries.size() == 1)
    {
        const CommonGeometry& only = commonGeometries.front();
        result.vertexData = only.vertexData;
        result.boneAssignments = only.boneAssignments;
        const bool wide = only.vertexData->vertexCount > 65535;
        const HardwareIndexBufferSharedPtr buffer = mBuffers->createIndexBuffer(
            wide ? HardwareIndexBuffer::IT_32BIT : HardwareIndexBuffer::IT_16BIT, total, HardwareBuffer::HBU_STATIC, false);
        filled = wide ? fillIndexBuffer<std::uint32_t>(buffer) : fillIndexBuffer<std::uint16_t>(buffer);
        return filled ? MERGED : (result.release(), FAILED);
    }
    if (skinning)
    {
        result.release();
        return PASS_THROUGH;
    }

    for (CommonGeometry& common : commonGeometries)
        for (unsigned short j = 0; j < common.vertexData->vertexBufferBinding->getBufferCount(); ++j)
            common.lockedBuffers.push_back(common.vertexData->vertexBufferBinding->isBufferBound(j)
                                               ? common.vertexData->vertexBufferBinding->getBuffer(j)->lock(
                                                     HardwareBuffer::HBL_READ_ONLY)
                                               : nullptr);

    auto* merged = new VertexData(mBuffers);
    result.vertexData = merged;
    result.ownsVertexData = true;
    merged->vertexStart = 0;
    for (const CommonGeometry& common : commonGeometries)
        merged->vertexCount += common.vertexData->vertexCount;
    for (const CommonGeometry& common : commonGeometries)
        mergeVertexDeclarations(*merged->vertexDeclaration, *common.vertexData->vertexDeclaration);

    const bool wide = merged->vertexCount > 65535;
    const HardwareIndexBufferSharedPtr indices = mBuffers->createIndexBuffer(
        wide ? HardwareIndexBuffer::IT_32BIT : HardwareIndexBuffer::IT_16BIT, total, HardwareBuffer::HBU_STATIC, false);
    filled = wide ? fillIndexBuffer<std::uint32_t>(indices) : fillIndexBuffer<std::uint16_t>(indices);
    if (filled)
    {
        const VertexDeclaration& declaration = *merged->vertexDeclaration;
        for (unsigned short s = 0; !declaration.getElements().empty() && s <= declaration.getMaxSource(); ++s)
            merged->vertexBufferBinding->setBinding(
                s, mBuffers->createVertexBuffer(declaration.getVertexSize(s), merged->vertexCount,
                                                HardwareBuffer::HBU_STATIC_WRITE_ONLY, false));
        if (!declaration.getElements().empty())
            copyVertices(*merged);
        auto* holder = new VertexBoneAssignments;
        result.boneAssignments = holder;
        result.ownsBoneAssignments = true;
        for (const CommonGeometry& common : commonGeometries)
            if (common.boneAssignments)
                for (const VertexBoneAssignment& a : common.boneAssignments->mBoneAssignments)
            {
                VertexBoneAssignment moved = a;
                moved.vertexIndex += common.vertexStart;
                holder->addBoneAssignment(moved);
            }
        if (!holder->empty())
            holder->_compileBoneAssignments(MERGED_MESH_NAME, merged);
    }
    for (CommonGeometry& common : commonGeometries)
    {
        for (unsigned short j = 0; j < common.lockedBuffers.size(); ++j)
            if (common.lockedBuffers[j])
                common.vertexData->vertexBufferBinding->getBuffer(j)->unlock();
        common.lockedBuffers.clear();
    }
    if (!filled)
    {
        result.release();
        return FAILED;
    }
    return MERGED;
}
} // namespace Ogre
