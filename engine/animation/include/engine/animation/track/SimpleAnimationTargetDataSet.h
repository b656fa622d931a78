#pragma once
// Binds an animation of simple tracks to the root object their paths start from: each
// track's path is resolved once, on its first apply, and kept by the track's handle.
#include "engine/animation/track/SimpleAnimationTrackBase.h"
#include "engine/core/object/OgreObject.h"

#include <vector>

namespace Ogre
{
namespace Ext
{
class Animation;
}

class SimpleAnimationTargetDataSet : public OgreObject
{
    OGRE_DECLARE_CLASS(SimpleAnimationTargetDataSet)
public:
    SimpleAnimationTargetDataSet() = default;
    SimpleAnimationTargetDataSet(OgreObject* root, Ext::Animation* animation) : mRoot(root), mAnimation(animation) {}

    // Forgets every resolved path.
    void setTarget(OgreObject* root, Ext::Animation* animation);
    // The record of the track's handle; a path that did not resolve stays unresolved
    // until setTarget.
    const SimpleAnimationTargetData& getTargetData(const SimpleAnimationTrackBase& track);
    // Every simple track with a resolved target, in handle order.
    void apply(float time, float weight, float scale);

    OgreObject* getRoot() const { return mRoot; }
    Ext::Animation* getAnimation() const { return mAnimation; }

private:
    std::vector<SimpleAnimationTargetData> mTargets;
    OgreObject* mRoot = nullptr;
    Ext::Animation* mAnimation = nullptr;
};
} // namespace Ogre
