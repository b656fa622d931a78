#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreVector.h>

#include <limits>

namespace Ogre
{
class UIAnimation;
class UIAnimationCallback;
namespace Ext
{
class NodeAnimationTrack;
}

// One started UI animation of a model view.
class UIAnimationState
{
public:
    static constexpr float UNRESOLVED = std::numeric_limits<float>::max();

    virtual ~UIAnimationState() = default;

    bool isAnchorResolved() const { return anchor.x != UNRESOLVED || anchor.y != UNRESOLVED || anchor.z != UNRESOLVED; }

    UIAnimation* animation = nullptr;
    // The animation's node track of handle 0.
    Ext::NodeAnimationTrack* track = nullptr;
    UIAnimationCallback* callback = nullptr;
    float timePosition = 0.0f;
    // The bone or attach point the anchor follows.
    TOgreName attachPoint;
    // Seconds still to wait in the queue.
    float delay = 0.0f;
    // World direction that turns the offset; zero for none.
    Vector3 direction = Vector3::UNIT_X;
    Vector3 anchor = Vector3(UNRESOLVED, UNRESOLVED, UNRESOLVED);
    bool followAttachPoint = true;
};
} // namespace Ogre
