#include "../RenderFixture.h"

#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreException.h>
#include <OgreHardwareBufferManager.h>
#include <OgreVertexIndexData.h>

#include <cstring>

using namespace RenderTest;
using Ogre::VertexBoneAssignments;

namespace
{
constexpr std::uint32_t NONE = VertexBoneAssignments::NO_ASSIGNMENT;

Ogre::VertexBoneAssignment assignment(std::uint32_t vertex, unsigned short bone, float weight)
{
    Ogre::VertexBoneAssignment a;
    a.vertexIndex = vertex;
    a.boneIndex = bone;
    a.weight = weight;
    return a;
}

std::vector<float> weightsOf(const VertexBoneAssignments& h, std::uint32_t vertex)
{
    std::vector<float> out;
    for (const auto& a : h.mBoneAssignments)
        if (a.vertexIndex == vertex)
            out.push_back(a.weight);
    return out;
}

class VertexBoneAssignmentsTest : public RenderFixture
{
};
} // namespace

TEST_F(VertexBoneAssignmentsTest, KeepsRunsTogetherWhateverTheOrderOfAdding)
{
    VertexBoneAssignments h;
    h.addBoneAssignment(assignment(0, 1, 0.5f));
    h.addBoneAssignment(assignment(2, 1, 1.0f));
    h.addBoneAssignment(assignment(0, 2, 0.5f)); // joins vertex 0's run at its start
    h.addBoneAssignment(assignment(1, 3, 1.0f)); // a late vertex goes before vertex 2
    EXPECT_TRUE(h.mOutOfDate);
    EXPECT_EQ(h.mVertexIndices, (std::vector<std::uint32_t>{0, 2, 3}));
    EXPECT_EQ(h.mBoneAssignments[0].boneIndex, 2);
    EXPECT_EQ(h.mBoneAssignments[2].vertexIndex, 1u);
    EXPECT_TRUE(h.isConsistent());

    h.addBoneAssignment(assignment(5, 0, 1.0f));
    EXPECT_EQ(h.mVertexIndices, (std::vector<std::uint32_t>{0, 2, 3, NONE, NONE, 4}));
    EXPECT_TRUE(h.isConsistent());
}

TEST_F(VertexBoneAssignmentsTest, KeepsTheFourHeaviestAndNormalises)
{
    VertexBoneAssignments h;
    for (float w : {0.4f, 0.1f, 0.2f, 0.1f, 0.15f, 0.05f})
        h.addBoneAssignment(assignment(0, 0, w));
    h.addBoneAssignment(assignment(1, 1, 1.0f));
    // Each insert goes to the start of the run: put vertex 0's run back in file order.
    std::reverse(h.mBoneAssignments.begin(), h.mBoneAssignments.begin() + 6);

    EXPECT_EQ(h._rationaliseBoneAssignments("m", 2), 4);
    const float sum = 0.85f;
    const std::vector<float> kept = weightsOf(h, 0);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_FLOAT_EQ(kept[0], 0.4f / sum);
    EXPECT_FLOAT_EQ(kept[1], 0.2f / sum);
    EXPECT_FLOAT_EQ(kept[2], 0.1f / sum);
    EXPECT_FLOAT_EQ(kept[3], 0.15f / sum);
    EXPECT_EQ(h.mVertexIndices[1], 4u); // moved down by 2
    EXPECT_EQ(log().matching("includes vertices with more than 4 bone assignments").size(), 1u);
}

TEST_F(VertexBoneAssignmentsTest, LeavesWeightsThatSumToOneAndCountsUpToFour)
{
    VertexBoneAssignments h;
    for (float w : {0.25f, 0.25f, 0.25f, 0.25f})
        h.addBoneAssignment(assignment(0, 0, w));
    EXPECT_EQ(h._rationaliseBoneAssignments("m", 1), 4);
    EXPECT_EQ(weightsOf(h, 0), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_TRUE(log().matching("WARNING").empty());
    EXPECT_EQ(h._rationaliseBoneAssignments("m", 0), 0);

    // Weights that sum to zero stay zero instead of becoming NaN.
    VertexBoneAssignments zero;
    zero.addBoneAssignment(assignment(0, 0, 0.0f));
    zero.addBoneAssignment(assignment(0, 1, 0.0f));
    EXPECT_EQ(zero._rationaliseBoneAssignments("m", 1), 2);
    EXPECT_EQ(weightsOf(zero, 0), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(VertexBoneAssignmentsTest, RefusesAVertexWithoutAssignments)
{
    VertexBoneAssignments h;
    h.addBoneAssignment(assignment(0, 0, 1.0f));
    std::string text;
    try
    {
        Ogre::VertexData data;
        data.vertexCount = 2; // vertex 1 is beyond the table
        h._compileBoneAssignments("m", &data);
    }
    catch (const Ogre::InternalErrorException& e)
    {
        text = e.getDescription();
    }
    EXPECT_EQ(text, "模型（m）里有顶点没有关联到骨骼，请检查资源");
    EXPECT_EQ(log().matching("includes vertices without bone assignments").size(), 1u);
    EXPECT_TRUE(h.mOutOfDate);
}

TEST_F(VertexBoneAssignmentsTest, CompilesTheBlendBufferAfterThePositionRun)
{
    Ogre::VertexData data;
    data.vertexCount = 3;
    data.vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    data.vertexDeclaration->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    data.vertexDeclaration->addElement(1, 0, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    data.vertexBufferBinding->setBinding(
        0, Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(24, 3, Ogre::HardwareBuffer::HBU_STATIC));
    data.vertexBufferBinding->setBinding(
        1, Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(8, 3, Ogre::HardwareBuffer::HBU_STATIC));

    VertexBoneAssignments h;
    h.addBoneAssignment(assignment(0, 7, 1.0f));
    h.addBoneAssignment(assignment(1, 9, 0.5f));
    h.addBoneAssignment(assignment(1, 3, 0.5f));
    h.addBoneAssignment(assignment(2, 9, 1.0f));
    h._compileBoneAssignments("m", &data);

    EXPECT_EQ(h.mNumBlendWeightsPerVertex, 2);
    EXPECT_FALSE(h.mOutOfDate);
    EXPECT_EQ(h.mBlendIndexToBoneIndexMap, (std::vector<unsigned short>{3, 7, 9}));
    const Ogre::VertexDeclaration* decl = data.vertexDeclaration;
    ASSERT_EQ(decl->getElementCount(), 5u);
    EXPECT_EQ(decl->getElement(2)->getSemantic(), Ogre::VES_BLEND_INDICES);
    EXPECT_EQ(decl->getElement(2)->getType(), Ogre::VET_UBYTE4);
    EXPECT_EQ(decl->getElement(3)->getSemantic(), Ogre::VES_BLEND_WEIGHTS);
    EXPECT_EQ(decl->getElement(3)->getType(), Ogre::VET_FLOAT2);
    const unsigned short source = decl->getElement(2)->getSource();
    EXPECT_EQ(source, 2);

    Ogre::HardwareVertexBufferSharedPtr blend = data.vertexBufferBinding->getBuffer(source);
    ASSERT_EQ(blend->getVertexSize(), 12u);
    std::vector<unsigned char> bytes(blend->getSizeInBytes());
    blend->readData(0, bytes.size(), bytes.data());
    auto weight = [&](int v, int s) {
        float f;
        std::memcpy(&f, &bytes[v * 12 + 4 + s * 4], 4);
        return f;
    };
    // Vertex 1: bone 3 first (added last), then bone 9; blend indices 0 and 2.
    EXPECT_EQ(bytes[12 + 0], 0);
    EXPECT_EQ(bytes[12 + 1], 2);
    EXPECT_FLOAT_EQ(weight(1, 0), 0.5f);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_FLOAT_EQ(weight(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(weight(0, 1), 0.0f);

    // Nothing added since: the second compile writes nothing.
    h._compileBoneAssignments("m", &data);
    EXPECT_EQ(data.vertexBufferBinding->getBuffer(source), blend);
    // Added again: the old blend elements are replaced, not duplicated.
    h.addBoneAssignment(assignment(2, 3, 0.25f));
    h._compileBoneAssignments("m", &data);
    EXPECT_EQ(decl->getElementCount(), 5u);
    EXPECT_NE(data.vertexBufferBinding->getBuffer(source), blend);
}
