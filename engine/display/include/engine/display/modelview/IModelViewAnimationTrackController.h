#pragma once
#include "engine/display/modelview/IModelViewController.h"

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
class IModelViewWrapper;

// What the wrapper asks of the animation-track controller (kind 2); its issue builds it.
class IModelViewAnimationTrackController : public IModelViewController
{
public:
    // Told with the moving wrapper when a track starts and ends.
    class MoveCallback
    {
    public:
        virtual ~MoveCallback() = default;
        virtual void onMoveBegin(IModelViewWrapper*) {}
        virtual void onMoveEnd(IModelViewWrapper*) {}
    };
    using Path = std::vector<Vector3>;
    // Bone name and general effect resource of a flying equipment.
    using EffectList = std::vector<std::pair<std::string, std::string>>;

    // Casts a ray 6 long down from 2 above the position onto the collision world.
    virtual void* placeOnGround(const Vector3& position, bool placeNow, bool keepHeight) = 0;
    // False when the track state has no target.
    virtual bool hasTrackTarget() const = 0;
    // Key times are cumulative distances; the track advances at the speed.
    virtual void startTrack(const Path& path, float speed, int flags, MoveCallback* callback,
                            IModelViewWrapper* mover) = 0;
    virtual void stopTrack() = 0;
    // A jump from the view's place to the target over an arc peaking 5 above the higher
    // end; false when nothing can be moved.
    virtual bool startJump(const Vector3& target, float speed, int flags, MoveCallback* callback) = 0;
    virtual float getTrackSpeed() const = 0;
    virtual void setTrackSpeed(float speed) = 0;
    // A nonzero handle, 0 when the model cannot be made or the tracker does not start.
    virtual std::uint32_t flyEquip(const std::string& model, float first, float second, int flags,
                                   MoveCallback* callback, const EffectList& effects) = 0;
    virtual bool hasFlyEquip(std::uint32_t handle) const = 0;
    virtual void cancelFlyEquip(std::uint32_t handle) = 0;
    // Drops the callback holders of both track states.
    virtual void releaseCallbacks() = 0;
};
} // namespace Ogre
