#pragma once
// A user-interface animation: one node track (handle 0) whose keys carry a 2D offset
// (translation x, y), an alpha factor (translation z) and width and height factors
// (scale x, y), played after a start delay.
#include "engine/animation/track/Animation.h"

namespace Ogre
{
class UIAnimation : public Ext::Animation
{
    OGRE_DECLARE_CLASS(UIAnimation)
public:
    UIAnimation(const TOgreName& name, float length) : Ext::Animation(name, length) {}

    // The animation's own stored form, then the delay.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    void setDelay(float delay) { mDelay = delay; }
    float getDelay() const { return mDelay; }

private:
    float mDelay = 0.0f;
};

class UIAnimationFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override { return new UIAnimation(name, 0.0f); }
};
} // namespace Ogre
