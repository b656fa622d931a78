#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/NumericAnimationTrack.h"
#include "engine/animation/track/VertexAnimationTrack.h"
#include "engine/animation/uianim/UIAnimation.h"
#include "engine/core/object/TObjectFactory.h"

namespace Ogre
{
namespace AnimationTracks
{
namespace
{
// Whether the factory under T's name is ours: another one is left alone.
template <class C> bool& ours()
{
    static bool registered = false;
    return registered;
}

template <class C, class F> void registerOne()
{
    if (ours<C>() || OgreObject::hasFactory(C::msClassInfo.getName()))
        return;
    OgreObject::registerOgreFactory(&C::msClassInfo, new F);
    ours<C>() = true;
}

template <class C> void unregisterOne()
{
    if (!ours<C>())
        return;
    OgreObject::destroyFactory(&C::msClassInfo);
    ours<C>() = false;
}

template <class... T> struct Each
{
    static void registerAll() { (registerOne<SimpleAnimationTrack<T>, SimpleAnimationTrackFactory<T>>(), ...); }
    static void unregisterAll() { (unregisterOne<SimpleAnimationTrack<T>>(), ...); }
};
using Instances = Each<std::uint8_t, Radian, Real, int, long, String, Vector2, Vector3, Vector4, ColourValue, Quaternion>;
} // namespace

void registerFactories()
{
    registerOne<Ext::Animation, Ext::AnimationFactory>();
    registerOne<Ext::NodeAnimationTrack, TObjectFactory<Ext::NodeAnimationTrack>>();
    registerOne<Ext::NumericAnimationTrack, TObjectFactory<Ext::NumericAnimationTrack>>();
    registerOne<Ext::VertexMorphAnimationTrack, TObjectFactory<Ext::VertexMorphAnimationTrack>>();
    registerOne<Ext::VertexPoseAnimationTrack, TObjectFactory<Ext::VertexPoseAnimationTrack>>();
    registerOne<UIAnimation, UIAnimationFactory>();
    Instances::registerAll();
}

void unregisterFactories()
{
    Instances::unregisterAll();
    unregisterOne<UIAnimation>();
    unregisterOne<Ext::VertexPoseAnimationTrack>();
    unregisterOne<Ext::VertexMorphAnimationTrack>();
    unregisterOne<Ext::NumericAnimationTrack>();
    unregisterOne<Ext::NodeAnimationTrack>();
    unregisterOne<Ext::Animation>();
}
} // namespace AnimationTracks
} // namespace Ogre
