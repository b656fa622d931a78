#include "engine/sceneobjects/OffsetInfo.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreMatrix3.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>

namespace Ogre
{
OffsetInfo& OffsetInfo::operator=(const OffsetInfo& other)
{
    mName = other.mName;
    position = other.position;
    scale = other.scale;
    rotation = other.rotation;
    pivotBoneName = other.pivotBoneName;
    pivot = other.pivot;
    return *this;
}

bool OffsetInfo::operator==(const OffsetInfo& other) const
{
    return position == other.position && scale == other.scale && rotation == other.rotation &&
           pivotBoneName == other.pivotBoneName;
}

Quaternion OffsetInfo::orientation() const
{
    Matrix3 matrix;
    matrix.FromEulerAnglesXYZ(Degree(rotation.x), Degree(rotation.y), Degree(rotation.z));
    return Quaternion(matrix);
}

Vector3 OffsetInfo::degreesOf(const float (&wxyz)[4])
{
    Matrix3 matrix;
    Quaternion(wxyz[0], wxyz[1], wxyz[2], wxyz[3]).ToRotationMatrix(matrix);
    Radian x, y, z;
    matrix.ToEulerAnglesXYZ(x, y, z);
    return Vector3(x.valueDegrees(), y.valueDegrees(), z.valueDegrees());
}

void OffsetInfo::updatePivot(Entity* entity)
{
    if (pivotBoneName == TOgreName() || !entity || !entity->hasSkeleton())
        return;
    SkeletonInstance* skeleton = entity->getSkeleton();
    const std::string bone = pivotBoneName.toString();
    if (!skeleton->hasBone(bone))
        return;
    pivot = -(orientation() * skeleton->getBone(bone)->getPosition());
}

void OffsetInfo::applyTo(TagPoint* tagPoint) const
{
    if (!tagPoint)
        return;
    tagPoint->setPosition(position + pivot);
    tagPoint->setScale(scale);
    tagPoint->setOrientation(orientation());
}
} // namespace Ogre
