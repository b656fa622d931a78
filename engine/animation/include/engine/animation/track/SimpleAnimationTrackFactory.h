#pragma once
// The factory of one simple-track instance, registered under the instance's class name.
#include "engine/animation/track/SimpleAnimationTrack.h"
#include "engine/core/object/ObjectFactory.h"

namespace Ogre
{
template <class T> class SimpleAnimationTrackFactory : public ObjectFactory
{
public:
    // The name is not used: tracks are known by their handle.
    OgreObject* createInstance(const TOgreName&) override { return new SimpleAnimationTrack<T>; }
};

namespace AnimationTracks
{
// Registers the factories of animations, UI animations, node, numeric and vertex tracks
// and the eleven simple-track instances under their class names; a name someone else
// registered first is left alone.
void registerFactories();
void unregisterFactories();
} // namespace AnimationTracks
} // namespace Ogre
