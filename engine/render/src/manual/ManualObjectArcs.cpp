#include "engine/render/manual/ManualObjectArcs.h"

#include <OgreManualObject.h>
#include <OgreMath.h>
#include <OgreStringConverter.h>
#include <OgreStringVector.h>

#include <cmath>

namespace Ogre
{
namespace Ext
{
namespace
{
bool pointOf(int plane, Real radius, Real angle, const Vector3& c, Vector3& point)
{
    const Real cosA = radius * std::cos(angle);
    const Real sinA = radius * std::sin(angle);
    switch (plane)
    {
    case ManualObjectArcs::PLANE_XY:
        point = Vector3(c.x + cosA, c.y + sinA, c.z);
        return true;
    case ManualObjectArcs::PLANE_XZ:
        point = Vector3(c.x + cosA, c.y, c.z + sinA);
        return true;
    case ManualObjectArcs::PLANE_YZ:
        point = Vector3(c.x, c.y + cosA, c.z + sinA);
        return true;
    default:
        return false;
    }
}
} // namespace

int ManualObjectArcs::addArc(ManualObject& object, const String& materialName, Real radius, unsigned int segmentCount,
                             int plane, Real startAngle, Real endAngle, const Vector3& centre,
                             const Quaternion& orientation)
{
    object.begin(materialName, RenderOperation::OT_LINE_STRIP);
    Vector3 point;
    if (pointOf(plane, radius, endAngle, centre, point))
    {
        const Real step = (endAngle - startAngle) / static_cast<Real>(segmentCount);
        if (step > 0 && std::isfinite(step))
        {
            for (Real angle = startAngle; angle <= endAngle; angle += step)
            {
                pointOf(plane, radius, angle, centre, point);
                object.position(orientation * point);
            }
        }
        else if (startAngle == endAngle)
        {
            // No step to take (no segments, or an empty arc): the start point once
            // rather than a loop that never ends.
            pointOf(plane, radius, startAngle, centre, point);
            object.position(orientation * point);
        }
        pointOf(plane, radius, endAngle, centre, point);
        object.position(orientation * point);
    }
    object.end();
    return static_cast<int>(object.getSections().size()) - 1;
}

int ManualObjectArcs::addAxisArcs(ManualObject& object, const String& materialNames, Real radius,
                                  unsigned int segmentCount, Real startAngle, Real endAngle, const Vector3& centre,
                                  const Quaternion& orientation)
{
    const StringVector parts = StringUtil::split(materialNames, ",", 3);
    String names[3];
    switch (parts.size())
    {
    case 1:
        names[0] = names[1] = names[2] = parts[0];
        break;
    case 2:
        names[0] = names[2] = parts[0];
        names[1] = parts[1];
        break;
    case 3:
        names[0] = parts[0];
        names[1] = parts[1];
        names[2] = parts[2];
        break;
    default:
        return -1;
    }
    for (int plane = PLANE_XY; plane <= PLANE_YZ; ++plane)
        addArc(object, names[plane], radius, segmentCount, plane, startAngle, endAngle, centre, orientation);
    return static_cast<int>(object.getSections().size()) - 1;
}
} // namespace Ext
} // namespace Ogre
