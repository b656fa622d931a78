#include "engine/render/skeleton/AnimationAdapter.h"

#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>

#include <cmath>
#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
const float LENGTH_EPSILON = 1.1920929e-7f;

// Each track kind keeps what its key frames hold, clears them and makes them again at
// the scaled times, in their old order.
void rescale(NodeAnimationTrack& track, float factor)
{
    struct Key
    {
        float time;
        Vector3 translate, scale;
        Quaternion rotation;
    };
    std::vector<Key> keys;
    for (unsigned short i = 0; i < track.getNumKeyFrames(); ++i)
    {
        TransformKeyFrame* key = track.getNodeKeyFrame(i);
        keys.push_back({key->getTime(), key->getTranslate(), key->getScale(), key->getRotation()});
    }
    track.removeAllKeyFrames();
    for (const Key& key : keys)
    {
        TransformKeyFrame* made = track.createNodeKeyFrame(key.time * factor);
        made->setTranslate(key.translate);
        made->setScale(key.scale);
        made->setRotation(key.rotation);
    }
}

void rescale(NumericAnimationTrack& track, float factor)
{
    std::vector<std::pair<float, AnyNumeric>> keys;
    for (unsigned short i = 0; i < track.getNumKeyFrames(); ++i)
    {
        NumericKeyFrame* key = track.getNumericKeyFrame(i);
        keys.emplace_back(key->getTime(), key->getValue());
    }
    track.removeAllKeyFrames();
    for (const auto& key : keys)
        track.createNumericKeyFrame(key.first * factor)->setValue(key.second);
}

void rescale(VertexAnimationTrack& track, float factor)
{
    const bool morph = track.getAnimationType() == VAT_MORPH;
    struct Key
    {
        float time;
        HardwareVertexBufferSharedPtr buffer;
        VertexPoseKeyFrame::PoseRefList poses;
    };
    std::vector<Key> keys;
    for (unsigned short i = 0; i < track.getNumKeyFrames(); ++i)
    {
        if (morph)
            keys.push_back({track.getKeyFrame(i)->getTime(), track.getVertexMorphKeyFrame(i)->getVertexBuffer(), {}});
        else
            keys.push_back({track.getKeyFrame(i)->getTime(), {}, track.getVertexPoseKeyFrame(i)->getPoseReferences()});
    }
    track.removeAllKeyFrames();
    for (const Key& key : keys)
    {
        if (morph)
            track.createVertexMorphKeyFrame(key.time * factor)->setVertexBuffer(key.buffer);
        else
        {
            VertexPoseKeyFrame* made = track.createVertexPoseKeyFrame(key.time * factor);
            for (const auto& pose : key.poses)
                made->addPoseReference(pose.poseIndex, pose.influence);
        }
    }
}
} // namespace

AnimationAdapter* AnimationAdapter::of(Animation* animation, const void* group)
{
    if (!animation)
        return nullptr;
    return static_cast<AnimationAdapter*>(
        AdapterTable::obtain(animation, group, [animation] { return new AnimationAdapter(animation); }));
}

void AnimationAdapter::setLength(Animation& animation, float length)
{
    const float current = animation.getLength();
    if (length == current)
        return;
    if (std::fabs(current) > LENGTH_EPSILON)
    {
        const float factor = length / current;
        for (const auto& entry : animation._getNodeTrackList())
            rescale(*entry.second, factor);
        for (const auto& entry : animation._getNumericTrackList())
            rescale(*entry.second, factor);
        for (const auto& entry : animation._getVertexTrackList())
            rescale(*entry.second, factor);
    }
    animation.setLength(length);
}

PropertySet* AnimationAdapter::getPropertySet() const
{
    const PropertySystem* system = PropertySystem::getSingletonPtr();
    return system ? system->getPropertySet(TOgreName("Animation")) : nullptr;
}

void AnimationAdapter::createPropertySet()
{
    using A = AnimationAdapter;
    RenderPropertySetBuilder<A> b("Animation", "OgreObject");
    b.value<NameProperty, TOgreName>("AnimationName", "AnimationName", [](A& a) { return toName(a.get().getName()); },
                                     nullptr, Property::PF_OUTPUT);
    b.value<RealProperty, float>("AnimationLength", "AnimationLength", [](A& a) { return a.get().getLength(); },
                                 [](A& a, const float& v) { setLength(a.get(), v); });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
