#include "engine/animation/track/SimpleAnimationTargetDataSet.h"
#include "engine/animation/track/Animation.h"
#include "engine/core/proppath/PropertyPath.h"

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(SimpleAnimationTargetDataSet, "SimpleAnimationTargetDataSet", &OgreObject::msClassInfo);

void SimpleAnimationTargetDataSet::setTarget(OgreObject* root, Ext::Animation* animation)
{
    mRoot = root;
    mAnimation = animation;
    mTargets.clear();
}

const SimpleAnimationTargetData& SimpleAnimationTargetDataSet::getTargetData(const SimpleAnimationTrackBase& track)
{
    const std::uint16_t handle = track.getHandle();
    if (handle >= mTargets.size())
    {
        mTargets.resize(std::size_t(handle) + 1);
        SimpleAnimationTargetData resolved;
        const PropertyPath path(track.getTargetPath());
        if (mRoot && PropertyPath::parsePath(mRoot, path, resolved.owner, resolved.storage, resolved.property) &&
            resolved.storage && resolved.property)
            mTargets[handle] = resolved;
    }
    return mTargets[handle];
}

void SimpleAnimationTargetDataSet::apply(float time, float weight, float scale)
{
    if (!mAnimation)
        return;
    for (const auto& entry : mAnimation->getTracks())
    {
        auto* track = SimpleAnimationTrackBase::castFrom(entry.second);
        if (!track)
            continue;
        const SimpleAnimationTargetData& target = getTargetData(*track);
        if (target.storage)
            track->applyToTarget(target, Ext::TrackTimeIndex(time), weight, scale);
    }
}
} // namespace Ogre
