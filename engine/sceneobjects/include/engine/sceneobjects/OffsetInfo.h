#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreVector.h>

namespace Ogre
{
class Entity;
class TagPoint;

// Where an object hangs on a bone: position, scale and rotation (degrees about X, Y, Z),
// with an optional pivot bone of the attached entity's own skeleton.
class OffsetInfo : public OgreObject
{
    OGRE_DECLARE_CLASS(OffsetInfo)

public:
    explicit OffsetInfo(const TOgreName& name = TOgreName()) : OgreObject(name) {}
    OffsetInfo(const OffsetInfo& other) : OgreObject(other.mName) { *this = other; }
    OffsetInfo& operator=(const OffsetInfo& other);
    // Position, scale, rotation and pivot bone; neither name nor pivot.
    bool operator==(const OffsetInfo& other) const;
    bool operator!=(const OffsetInfo& other) const { return !(*this == other); }

    // The pivot bone's recorded position, rotated and negated; unchanged without the bone.
    void updatePivot(Entity* entity);
    void applyTo(TagPoint* tagPoint) const;
    // The rotation as a quaternion (Euler X, Y, Z in degrees).
    Quaternion orientation() const;
    // The Euler angles X, Y, Z in degrees of a quaternion (w, x, y, z), as older records hold it.
    static Vector3 degreesOf(const float (&wxyz)[4]);

    static void definePropertySet();
    static void undefinePropertySet();

    Vector3 position = Vector3::ZERO;
    Vector3 scale = Vector3::UNIT_SCALE;
    Vector3 rotation = Vector3::ZERO;
    TOgreName pivotBoneName;
    Vector3 pivot = Vector3::ZERO;
};
} // namespace Ogre
