#include "engine/render/manual/ManualObjectArcs.h"

#include "../ReflectionTestSupport.h"

#include <OgreHardwareBuffer.h>
#include <OgreManualObject.h>

#include <cmath>
#include <vector>

using namespace Ogre;
using Ext::ManualObjectArcs;

namespace
{
class Arcs : public RenderTest::RenderFixture
{
protected:
    Arcs()
    {
        makeMaterial("a");
        makeMaterial("b");
        makeMaterial("c");
    }

    // The positions of a section, in order.
    static std::vector<Vector3> positions(ManualObject::ManualObjectSection* section)
    {
        std::vector<Vector3> points;
        const VertexData* data = section->getRenderOperation()->vertexData;
        const VertexElement* element = data->vertexDeclaration->findElementBySemantic(VES_POSITION);
        HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
        HardwareBufferLockGuard lock(buffer, HardwareBuffer::HBL_READ_ONLY);
        const auto* bytes = static_cast<const unsigned char*>(lock.pData);
        for (std::size_t i = 0; i < data->vertexCount; ++i)
        {
            float* xyz = nullptr;
            element->baseVertexPointerToElement(const_cast<unsigned char*>(bytes + i * buffer->getVertexSize()), &xyz);
            points.emplace_back(xyz[0], xyz[1], xyz[2]);
        }
        return points;
    }

    ManualObject object{"arcs"};
};

TEST_F(Arcs, AnglesStepFromStartToEndAndRepeatTheEnd)
{
    const int index = ManualObjectArcs::addArc(object, "a", 1, 2, ManualObjectArcs::PLANE_XY, 0, 2, Vector3::ZERO,
                                               Quaternion::IDENTITY);
    EXPECT_EQ(index, 0);
    const std::vector<Vector3> points = positions(object.getSection(0));
    ASSERT_EQ(points.size(), 4u);
    const float angles[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(points[i].x, std::cos(angles[i]), 1e-5) << i;
        EXPECT_NEAR(points[i].y, std::sin(angles[i]), 1e-5) << i;
    }
}

TEST_F(Arcs, PlanesCentreAndOrientation)
{
    const Quaternion turn(Degree(90), Vector3::UNIT_Y);
    ManualObjectArcs::addArc(object, "a", 2, 1, ManualObjectArcs::PLANE_XZ, 0, 0, Vector3(1, 0, 0), turn);
    const std::vector<Vector3> points = positions(object.getSection(0));
    ASSERT_FALSE(points.empty());
    // (1 + 2, 0, 0) turned a quarter about Y.
    EXPECT_NEAR(points.back().x, 0, 1e-5);
    EXPECT_NEAR(points.back().z, -3, 1e-5);
}

TEST_F(Arcs, StartAfterEndGivesTheEndPointOnly)
{
    ManualObjectArcs::addArc(object, "a", 1, 4, ManualObjectArcs::PLANE_YZ, 2, 1, Vector3::ZERO, Quaternion::IDENTITY);
    const std::vector<Vector3> points = positions(object.getSection(0));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].y, std::cos(1.0f), 1e-5);
}

TEST_F(Arcs, EmptyStepEndsRatherThanLoops)
{
    ManualObjectArcs::addArc(object, "a", 1, 0, ManualObjectArcs::PLANE_XY, 0.5f, 0.5f, Vector3::ZERO,
                             Quaternion::IDENTITY);
    EXPECT_EQ(positions(object.getSection(0)).size(), 2u);
    // An empty arc in several segments has a step of 0.
    ManualObjectArcs::addArc(object, "a", 1, 4, ManualObjectArcs::PLANE_XY, 0.5f, 0.5f, Vector3::ZERO,
                             Quaternion::IDENTITY);
    EXPECT_EQ(positions(object.getSection(1)).size(), 2u);
}

struct NamesCase
{
    const char* names;
    int last;
    std::vector<std::string> materials;
};

TEST_F(Arcs, AxisArcsShareOutTheirMaterialNames)
{
    const NamesCase cases[] = {
        {"a", 2, {"a", "a", "a"}},
        {"a,b", 2, {"a", "b", "a"}},
        {"a,b,c", 2, {"a", "b", "c"}},
        {"a,b,c,a", -1, {}},
    };
    for (const NamesCase& c : cases)
    {
        ManualObject arcs("axis");
        EXPECT_EQ(ManualObjectArcs::addAxisArcs(arcs, c.names, 1, 4, 0, 1, Vector3::ZERO, Quaternion::IDENTITY), c.last)
            << c.names;
        std::vector<std::string> materials;
        for (std::size_t i = 0; i < arcs.getNumSections(); ++i)
            materials.push_back(arcs.getSection(i)->getMaterialName());
        EXPECT_EQ(materials, c.materials) << c.names;
    }
}
} // namespace
