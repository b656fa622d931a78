#pragma once
// One animation of a window's properties with its play state. An animation named
// "Default" plays at once; every other one waits until it is enabled.
#include "engine/core/memory/AllocatedObject.h"

#include <memory>

namespace Ogre {
class AnimationState;
class AnimationStateSet;
class OgreObject;
class SimpleAnimationTargetDataSet;
namespace Ext {
class Animation;
}
}  // namespace Ogre

namespace CEGUI {

class WindowAnimation : public Ogre::Ext::GeneralAllocatedObject
{
public:
    // The state is made in the owning set's state set: OGRE's states tell their set when
    // they change, unchecked.
    WindowAnimation(Ogre::Ext::Animation* animation, Ogre::AnimationStateSet& states);
    virtual ~WindowAnimation();
    WindowAnimation(const WindowAnimation&) = delete;
    WindowAnimation& operator=(const WindowAnimation&) = delete;

    Ogre::Ext::Animation* getAnimation() const { return d_animation.get(); }
    float getTimePosition() const;
    void setTimePosition(float seconds);
    void addTime(float seconds);
    float getLength() const;
    void setLength(float seconds);
    float getWeight() const;
    void setWeight(float weight);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool getLoop() const;
    void setLoop(bool loop);
    bool hasEnded() const;
    // Binds the tracks to the target on first use (again when the target changes) and
    // applies them at the time position.
    void apply(Ogre::OgreObject* target);

private:
    std::unique_ptr<Ogre::Ext::Animation> d_animation;
    Ogre::AnimationStateSet& d_states;
    Ogre::AnimationState* d_state;
    std::unique_ptr<Ogre::SimpleAnimationTargetDataSet> d_targets;
};
}  // namespace CEGUI
