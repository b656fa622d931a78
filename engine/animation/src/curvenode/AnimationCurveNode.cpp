#include "engine/animation/curvenode/AnimationCurveNode.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/TComputeNodeFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/proptype/Vector4Property.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(AnimationCurveNode, "AnimationCurveNode", &ComputeNode::msClassInfo);
OGRE_IMPLEMENT_CLASS(RealCurveNode, "RealCurveNode", &AnimationCurveNode::msClassInfo);
OGRE_IMPLEMENT_CLASS(Vector2CurveNode, "Vector2CurveNode", &AnimationCurveNode::msClassInfo);
OGRE_IMPLEMENT_CLASS(Vector3CurveNode, "Vector3CurveNode", &AnimationCurveNode::msClassInfo);
OGRE_IMPLEMENT_CLASS(Vector4CurveNode, "Vector4CurveNode", &AnimationCurveNode::msClassInfo);

AnimationCurveNode::~AnimationCurveNode()
{
    delete mTrack;
}

bool AnimationCurveNode::saveInputs(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeData(&mInterpolationType, sizeof(mInterpolationType), 1);
    serialiser.writeData(&mInTime, sizeof(mInTime), 1);
    if (!ComputeNode::saveInputs(serialiser))
        return false;
    if (!mTrack)
        return true;
    Stream stream(serialiser);
    mTrack->addToStream(stream, 1);
    const bool shared = stream.saveSharedObjects();
    return stream.saveObjects() && shared;
}

bool AnimationCurveNode::loadInputs(Ext::StreamSerialiser& serialiser)
{
    serialiser.readData(&mInterpolationType, sizeof(mInterpolationType), 1);
    serialiser.readData(&mInTime, sizeof(mInTime), 1);
    if (!ComputeNode::loadInputs(serialiser))
        return false;
    delete mTrack;
    mTrack = nullptr;
    Stream stream(serialiser);
    if (!stream.loadAll())
    {
        stream.destroyLoadedObjects();
        engineLog(ENGINE_LOG_ERROR, "AnimationCurveNode: the curve of " + mName.toString() + " did not load");
        return false;
    }
    OgreObject* first = stream.getRootObject();
    auto* track = SimpleAnimationTrackBase::castFrom(first);
    if (!track || stream.isHandleOwned(track))
    {
        stream.destroyLoadedObjects();
        engineLog(ENGINE_LOG_ERROR, "AnimationCurveNode: " + mName.toString() + " holds no curve track");
        return true;
    }
    mTrack = track;
    return true;
}

void AnimationCurveNode::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<IntProperty>(&AnimationCurveNode::mInterpolationType, "InterpolationType", "插值方式");
    builder.add<RealProperty>(&AnimationCurveNode::mInTime, "inTime", "输入时间");
    builder.registerSet();
}

namespace
{
// "Out" depends on the base's two inputs, which the builder of the kind's own set
// does not see.
template <class Node, class P> void registerKind()
{
    NodePropertySetBuilder builder(&Node::msClassInfo, AnimationCurveNode::getStaticClassInfo()->getName());
    P* out = builder.template add<P>(&Node::mOut, "Out", "Out", Property::PF_OUTPUT);
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        if (PropertySet* base = system->getPropertySet(AnimationCurveNode::getStaticClassInfo()->getName()))
            for (const char* input : {"inTime", "InterpolationType"})
                if (Property* property = base->findProperty(TOgreName(input)))
                    out->addDependency(property);
    builder.registerSet();
}

const TOgreName kinds[] = {TOgreName("RealCurveNode"), TOgreName("Vector2CurveNode"), TOgreName("Vector3CurveNode"),
                           TOgreName("Vector4CurveNode")};
} // namespace

void RealCurveNode::registerProperties()
{
    registerKind<RealCurveNode, RealProperty>();
}
void Vector2CurveNode::registerProperties()
{
    registerKind<Vector2CurveNode, Vector2Property>();
}
void Vector3CurveNode::registerProperties()
{
    registerKind<Vector3CurveNode, Vector3Property>();
}
void Vector4CurveNode::registerProperties()
{
    registerKind<Vector4CurveNode, Vector4Property>();
}

namespace CurveNodes
{
void registerNodes()
{
    AnimationCurveNode::registerProperties();
    RealCurveNode::registerProperties();
    Vector2CurveNode::registerProperties();
    Vector3CurveNode::registerProperties();
    Vector4CurveNode::registerProperties();
    OgreObject::registerOgreFactory(RealCurveNode::getStaticClassInfo(), new TComputeNodeFactory<RealCurveNode>);
    OgreObject::registerOgreFactory(Vector2CurveNode::getStaticClassInfo(), new TComputeNodeFactory<Vector2CurveNode>);
    OgreObject::registerOgreFactory(Vector3CurveNode::getStaticClassInfo(), new TComputeNodeFactory<Vector3CurveNode>);
    OgreObject::registerOgreFactory(Vector4CurveNode::getStaticClassInfo(), new TComputeNodeFactory<Vector4CurveNode>);
}

void unregisterNodes()
{
    for (const TOgreName& kind : kinds)
        OgreObject::destroyFactory(kind);
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
    {
        for (const TOgreName& kind : kinds)
            system->unregisterPropertySet(kind);
        system->unregisterPropertySet(AnimationCurveNode::getStaticClassInfo()->getName());
    }
}
} // namespace CurveNodes
} // namespace Ogre
