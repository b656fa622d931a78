#include "engine/animation/skeleton/ApplyToBoneAtoms.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>

namespace Ogre
{
void applyToBoneAtoms(const Animation& animation, BoneAtomList& atoms, float timePos, float weight, float scale)
{
    const TimeIndex timeIndex = animation._getTimeIndex(timePos);
    const bool nlerp = animation.getRotationInterpolationMode() == Animation::RIM_LINEAR;
    for (const auto& item : animation._getNodeTrackList())
    {
        const unsigned short handle = item.first;
        if (handle >= atoms.size() || !item.second)
            continue;
        const NodeAnimationTrack* track = item.second;
        if (track->getNumKeyFrames() == 0)
            continue;
        TransformKeyFrame key(nullptr, 0);
        track->getInterpolatedKeyFrame(timeIndex, &key);
        BoneAtom& atom = atoms[handle];

        atom.position += key.getTranslate() * (weight * scale);

        const Quaternion rotation = nlerp ? Quaternion::nlerp(weight, Quaternion::IDENTITY, key.getRotation(), true)
                                          : Quaternion::Slerp(weight, Quaternion::IDENTITY, key.getRotation(), true);
        atom.orientation = atom.orientation * rotation;

        Vector3 keyScale = key.getScale();
        if (keyScale != Vector3::UNIT_SCALE)
        {
            if (scale != 1.0f)
                keyScale = Vector3::UNIT_SCALE + (keyScale - Vector3::UNIT_SCALE) * scale;
            if (weight != 1.0f)
                keyScale = Vector3::UNIT_SCALE + (keyScale - Vector3::UNIT_SCALE) * weight;
        }
        atom.scale *= keyScale;
    }
}
} // namespace Ogre
