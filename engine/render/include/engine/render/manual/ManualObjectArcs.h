#pragma once
#include <OgrePrerequisites.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
class ManualObject;

namespace Ext
{
// Arcs drawn as line strips into an OGRE manual object. OGRE's sections already hold a
// pointer to their material; a material name OGRE does not know gives its default
// material rather than none.
class ManualObjectArcs
{
public:
    enum Plane
    {
        PLANE_XY = 0,
        PLANE_XZ = 1,
        PLANE_YZ = 2,
    };

    // One arc from start to end (radians) in segmentCount steps, in a plane through
    // the centre, the whole point rotated by the orientation; the index of the new
    // section. Another plane value gives a section without vertices.
    static int addArc(ManualObject& object, const String& materialName, Real radius, unsigned int segmentCount,
                      int plane, Real startAngle, Real endAngle, const Vector3& centre, const Quaternion& orientation);
    // Three arcs in the planes XY, XZ and YZ; the names are "a" (all three), "a,b"
    // (a, b, a) or "a,b,c". The index of the last section, -1 for another count.
    static int addAxisArcs(ManualObject& object, const String& materialNames, Real radius, unsigned int segmentCount,
                           Real startAngle, Real endAngle, const Vector3& centre, const Quaternion& orientation);
};
} // namespace Ext
} // namespace Ogre
