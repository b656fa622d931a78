#include "engine/render/mesh/VertexBoneAssignments.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"

#include <OgreHardwareBufferManager.h>
#include <OgreVertexIndexData.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Ogre
{
void VertexBoneAssignments::addBoneAssignment(const VertexBoneAssignment& assignment)
{
    const std::uint32_t v = assignment.vertexIndex;
    if (v < mVertexIndices.size())
    {
        std::uint32_t pos = mVertexIndices[v];
        if (pos == NO_ASSIGNMENT)
        {
            // A vertex that comes late: its run goes before the next vertex that has one.
            pos = static_cast<std::uint32_t>(mBoneAssignments.size());
            for (std::size_t w = v + 1; w < mVertexIndices.size(); ++w)
                if (mVertexIndices[w] != NO_ASSIGNMENT)
                {
                    pos = mVertexIndices[w];
                    break;
                }
            mVertexIndices[v] = pos;
        }
        mBoneAssignments.insert(mBoneAssignments.begin() + pos, assignment);
        shiftLater(v, 1);
    }
    else
    {
        mVertexIndices.resize(static_cast<std::size_t>(v) + 1, NO_ASSIGNMENT);
        mVertexIndices[v] = static_cast<std::uint32_t>(mBoneAssignments.size());
        mBoneAssignments.push_back(assignment);
    }
    mOutOfDate = true;
}

void VertexBoneAssignments::run(std::uint32_t v, std::size_t& first, std::size_t& end) const
{
    first = end = 0;
    if (v >= mVertexIndices.size() || mVertexIndices[v] == NO_ASSIGNMENT)
        return;
    first = end = mVertexIndices[v];
    while (end < mBoneAssignments.size() && mBoneAssignments[end].vertexIndex == v)
        ++end;
}

void VertexBoneAssignments::shiftLater(std::uint32_t v, std::int64_t delta)
{
    for (std::size_t w = static_cast<std::size_t>(v) + 1; w < mVertexIndices.size(); ++w)
        if (mVertexIndices[w] != NO_ASSIGNMENT)
            mVertexIndices[w] = static_cast<std::uint32_t>(mVertexIndices[w] + delta);
}

unsigned short VertexBoneAssignments::_rationaliseBoneAssignments(const std::string& meshName,
                                                                  std::uint32_t vertexCount)
{
    std::size_t maxCount = 0;
    bool unassigned = false;
    for (std::uint32_t v = 0; v < vertexCount; ++v)
    {
        std::size_t first, end;
        run(v, first, end);
        const std::size_t count = end - first;
        if (count == 0)
            unassigned = true;
        maxCount = std::max(maxCount, count);
        if (count > MAX_BLEND_WEIGHTS)
        {
            const std::size_t excess = count - MAX_BLEND_WEIGHTS;
            for (std::size_t k = 0; k < excess; ++k)
            {
                // The lowest weight goes; among equals the earliest.
                std::size_t lowest = first;
                float lowestWeight = FLT_MAX;
                for (std::size_t i = first; i < end; ++i)
                    if (mBoneAssignments[i].weight < lowestWeight)
                    {
                        lowestWeight = mBoneAssignments[i].weight;
                        lowest = i;
                    }
                mBoneAssignments.erase(mBoneAssignments.begin() + lowest);
                --end;
            }
            shiftLater(v, -static_cast<std::int64_t>(excess));
            run(v, first, end);
        }
        float sum = 0.0f;
        for (std::size_t i = first; i < end; ++i)
            sum += mBoneAssignments[i].weight;
        // A run of zero weights stays zero rather than becoming NaN.
        if (end > first && std::fabs(sum - 1.0f) > FLT_EPSILON && sum > 0.0f)
            for (std::size_t i = first; i < end; ++i)
                mBoneAssignments[i].weight /= sum;
    }

    if (maxCount > MAX_BLEND_WEIGHTS)
    {
        engineLog(ENGINE_LOG_NORMAL,
                  "WARNING: the mesh '" + meshName + "' includes vertices with more than " + "4" +
                      " bone assignments. The lowest weighted assignments beyond this limit have been removed, so "
                      "your animation may look slightly different. To eliminate this, reduce the number of bone "
                      "assignments per vertex on your mesh to " +
                      "4" + ".");
        maxCount = MAX_BLEND_WEIGHTS;
    }
    if (unassigned)
    {
        engineLog(ENGINE_LOG_NORMAL,
                  "WARNING: the mesh '" + meshName +
                      "' includes vertices without bone assignments. Those vertices will transform to wrong position "
                      "when skeletal animation enabled. To eliminate this, assign at least one bone assignment per "
                      "vertex on your mesh.");
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "模型（" + meshName + "）里有顶点没有关联到骨骼，请检查资源",
                      "VertexBoneAssignments::_rationaliseBoneAssignments");
    }
    return static_cast<unsigned short>(maxCount);
}

void VertexBoneAssignments::buildIndexMap(std::vector<unsigned short>& boneToBlend)
{
    mBlendIndexToBoneIndexMap.clear();
    boneToBlend.clear();
    if (mBoneAssignments.empty())
        return;
    for (const VertexBoneAssignment& a : mBoneAssignments)
        mBlendIndexToBoneIndexMap.push_back(a.boneIndex);
    std::sort(mBlendIndexToBoneIndexMap.begin(), mBlendIndexToBoneIndexMap.end());
    mBlendIndexToBoneIndexMap.erase(std::unique(mBlendIndexToBoneIndexMap.begin(), mBlendIndexToBoneIndexMap.end()),
                                    mBlendIndexToBoneIndexMap.end());
    boneToBlend.assign(static_cast<std::size_t>(mBlendIndexToBoneIndexMap.back()) + 1, 0);
    for (std::size_t i = 0; i < mBlendIndexToBoneIndexMap.size(); ++i)
        boneToBlend[mBlendIndexToBoneIndexMap[i]] = static_cast<unsigned short>(i);
}

void VertexBoneAssignments::compileBoneAssignments(unsigned short n, VertexData* data)
{
    std::vector<unsigned short> boneToBlend;
    buildIndexMap(boneToBlend);

    VertexDeclaration* decl = data->vertexDeclaration;
    VertexBufferBinding* bind = data->vertexBufferBinding;
    unsigned short bindIndex;
    if (const VertexElement* indices = decl->findElementBySemantic(VES_BLEND_INDICES))
    {
        bindIndex = indices->getSource();
        bind->unsetBinding(bindIndex);
        decl->removeElement(VES_BLEND_INDICES);
        decl->removeElement(VES_BLEND_WEIGHTS);
    }
    else
        bindIndex = bind->getNextIndex();

    HardwareVertexBufferSharedPtr buffer = HardwareBufferManager::getSingleton().createVertexBuffer(
        sizeof(unsigned char) * 4 + sizeof(float) * n, data->vertexCount, HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        true);
    bind->setBinding(bindIndex, buffer);

    const VertexElementType weightType = VertexElement::multiplyTypeCount(VET_FLOAT1, n);
    const VertexElement* first = decl->getElementCount() ? decl->getElement(0) : nullptr;
    if (first && first->getSemantic() == VES_POSITION)
    {
        unsigned short insertAt = 1;
        while (insertAt < decl->getElementCount() && decl->getElement(insertAt)->getSource() == first->getSource())
            ++insertAt;
        decl->insertElement(insertAt, bindIndex, 0, VET_UBYTE4, VES_BLEND_INDICES);
        decl->insertElement(insertAt + 1, bindIndex, 4, weightType, VES_BLEND_WEIGHTS);
    }
    else
    {
        decl->addElement(bindIndex, 0, VET_UBYTE4, VES_BLEND_INDICES);
        decl->addElement(bindIndex, 4, weightType, VES_BLEND_WEIGHTS);
    }

    auto* out = static_cast<unsigned char*>(buffer->lock(HardwareBuffer::HBL_DISCARD));
    const std::size_t vertexSize = buffer->getVertexSize();
    std::size_t next = 0;
    for (std::size_t v = 0; v < data->vertexCount; ++v, out += vertexSize)
    {
        unsigned char* indexBytes = out;
        auto* weights = reinterpret_cast<float*>(out + 4);
        std::fill(indexBytes, indexBytes + 4, 0);
        for (unsigned short s = 0; s < n; ++s)
        {
            if (next < mBoneAssignments.size() && mBoneAssignments[next].vertexIndex == v)
            {
                weights[s] = mBoneAssignments[next].weight;
                indexBytes[s] = static_cast<unsigned char>(boneToBlend[mBoneAssignments[next].boneIndex]);
                ++next;
            }
            else
                weights[s] = 0.0f;
        }
    }
    buffer->unlock();
}

void VertexBoneAssignments::_compileBoneAssignments(const std::string& meshName, VertexData* data)
{
    if (!mOutOfDate)
        return;
    const std::uint32_t vertexCount = data ? static_cast<std::uint32_t>(data->vertexCount) : 0;
    const unsigned short n = _rationaliseBoneAssignments(meshName, vertexCount);
    mNumBlendWeightsPerVertex = n;
    if (n > 0 && data)
        compileBoneAssignments(n, data);
    mOutOfDate = false;
}

bool VertexBoneAssignments::isConsistent() const
{
    std::int64_t previous = -1;
    for (std::size_t i = 0; i < mBoneAssignments.size(); ++i)
    {
        const std::uint32_t v = mBoneAssignments[i].vertexIndex;
        if (static_cast<std::int64_t>(v) < previous || v >= mVertexIndices.size())
            return false;
        if (static_cast<std::int64_t>(v) != previous && mVertexIndices[v] != i)
            return false;
        previous = v;
    }
    for (std::size_t v = 0; v < mVertexIndices.size(); ++v)
    {
        const std::uint32_t pos = mVertexIndices[v];
        if (pos != NO_ASSIGNMENT && (pos >= mBoneAssignments.size() || mBoneAssignments[pos].vertexIndex != v))
            return false;
    }
    return true;
}

void VertexBoneAssignments::clear()
{
    mBlendIndexToBoneIndexMap.clear();
    mBoneAssignments.clear();
    mVertexIndices.clear();
    mNumBlendWeightsPerVertex = 0;
    mOutOfDate = false;
}
} // namespace Ogre
