#include "engine/animation/mask/BoneAtomBlend.h"

namespace Ogre
{
namespace
{
Vector3 scaleTowards(const Vector3& scale, float weight)
{
    return Vector3::UNIT_SCALE + (scale - Vector3::UNIT_SCALE) * weight;
}
} // namespace

void addBoneAtom(BoneAtom& atom, const BoneAtom& pose, float weight)
{
    if (weight >= 1.0f)
    {
        atom.position += pose.position;
        atom.orientation = atom.orientation * pose.orientation;
        atom.scale *= pose.scale;
    }
    else if (weight > 0.0f)
    {
        atom.position += pose.position * weight;
        atom.orientation = atom.orientation * Quaternion::nlerp(weight, Quaternion::IDENTITY, pose.orientation, true);
        atom.scale *= scaleTowards(pose.scale, weight);
    }
}

void mixBoneAtom(BoneAtom& atom, const BoneAtom& pose, float f)
{
    const float keep = 1.0f - f;
    atom.position = atom.position * keep + pose.position * f;
    atom.orientation = Quaternion::nlerp(keep, Quaternion::IDENTITY, atom.orientation, true) *
                       Quaternion::nlerp(f, Quaternion::IDENTITY, pose.orientation, true);
    atom.scale = scaleTowards(atom.scale, keep) * scaleTowards(pose.scale, f);
}
} // namespace Ogre
