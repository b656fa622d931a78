#pragma once
// A keyed curve in a node graph: the output is the curve's value at the input time. The
// curve is an owned simple track of the output's type.
#include "engine/animation/track/SimpleAnimationTrack.h"
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
class AnimationCurveNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(AnimationCurveNode)
public:
    ~AnimationCurveNode() override;

    void compute(Plug*) override {}
    // Interpolation type and input time, then the track as an object graph.
    bool saveInputs(Ext::StreamSerialiser& serialiser) override;
    // Replaces the track by the first object loaded when it is a simple track; otherwise
    // the node is left without one (and outputs its default).
    bool loadInputs(Ext::StreamSerialiser& serialiser) override;

    SimpleAnimationTrackBase* getTrack() const { return mTrack; }
    void setInterpolationType(std::int32_t type) { mInterpolationType = type; }
    void setInTime(float time) { mInTime = time; }

    static void registerProperties();

protected:
    std::int32_t mInterpolationType = 0;
    float mInTime = 0.0f;
    SimpleAnimationTrackBase* mTrack = nullptr;
};

template <class T> class TAnimationCurveNode : public AnimationCurveNode
{
public:
    // A fresh curve ramps from 0 to 1 over two seconds and repeats.
    TAnimationCurveNode()
    {
        auto* track = new SimpleAnimationTrack<T>;
        track->setUseOwnInterpolation(true);
        track->setLoop(true);
        *track->createKey(0.0f) = T(0.0f);
        *track->createKey(2.0f) = T(1.0f);
        mTrack = track;
    }

    void compute(Plug*) override
    {
        auto* track = dynamic_cast<SimpleAnimationTrack<T>*>(mTrack);
        if (!track)
        {
            mOut = T(0.0f);
            return;
        }
        track->setInterpolationMode(static_cast<std::uint32_t>(mInterpolationType), true);
        track->getValue(Ext::TrackTimeIndex(mInTime), mOut);
    }

    const T& getOut() const { return mOut; }

    // The property set addresses it.
    T mOut = T(0.0f);
};

#define KORV_CURVE_NODE(Name, T)                                                                                       \
    class Name : public TAnimationCurveNode<T>                                                                         \
    {                                                                                                                  \
        OGRE_DECLARE_CLASS(Name)                                                                                       \
    public:                                                                                                            \
        static void registerProperties();                                                                              \
    };
KORV_CURVE_NODE(RealCurveNode, Real)
KORV_CURVE_NODE(Vector2CurveNode, Vector2)
KORV_CURVE_NODE(Vector3CurveNode, Vector3)
KORV_CURVE_NODE(Vector4CurveNode, Vector4)
#undef KORV_CURVE_NODE

namespace CurveNodes
{
// Property sets of the four kinds and the base, and their node factories.
void registerNodes();
void unregisterNodes();
} // namespace CurveNodes
} // namespace Ogre
