#include "engine/animation/scenenode/TriggerNode.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/node/Plug.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"

#include "engine/render/root/Root.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>

#include <algorithm>

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(TriggerNode, "TriggerNode", &ComputeNode::msClassInfo);

namespace
{
bool someMissing(const std::vector<MovableObject*>& from, const std::vector<MovableObject*>& in)
{
    for (MovableObject* object : from)
        if (std::find(in.begin(), in.end(), object) == in.end())
            return true;
    return false;
}
} // namespace

TriggerNode::TriggerNode() : mScene([this] { forgetScene(); })
{
}

TriggerNode::~TriggerNode()
{
    SceneManager* scene = mScene.current();
    if (!scene)
        return;
    if (mQuery)
        scene->destroyQuery(mQuery);
    if (mRingNode)
        scene->destroySceneNode(mRingNode);
    if (mRing)
        scene->destroyEntity(mRing);
}

void TriggerNode::forgetScene()
{
    // The scene manager took its query, node and entity with it.
    mQuery = nullptr;
    mPrevious.clear();
    mRing = nullptr;
    mRingNode = nullptr;
}

void TriggerNode::showRing(SceneManager& scene)
{
    if (!mRing)
    {
        if (mRingFailed)
            return;
        try
        {
            mRing = scene.createEntity(getName().toString(), RING_MESH);
        }
        catch (const Ogre::Exception& e)
        {
            mRingFailed = true;
            engineLog(ENGINE_LOG_ERROR, "TriggerNode " + getName().toString() + ": no ring: " + e.getDescription());
            return;
        }
        mRing->setQueryFlags(kIgnoredQueryFlag);
        mRingNode = scene.getRootSceneNode()->createChildSceneNode(Vector3::ZERO, Quaternion::IDENTITY);
        mRingNode->attachObject(mRing);
    }
    mRingNode->setPosition(mPosition);
    mRingNode->setScale(mRadius, mRadius, mRadius);
}

void TriggerNode::createQuery(SceneManager& scene)
{
    mQuery = scene.createSphereQuery(Sphere(mPosition, mRadius), 0xFFFFFFFF);
    mQuery->setQueryMask(~kIgnoredQueryFlag);
}

std::vector<MovableObject*> TriggerNode::inside(SceneManager& scene) const
{
    // OGRE's default sphere query tests the bounds its objects had when last drawn (or
    // none): the query's sphere and mask are tested here against current bounds.
    std::vector<MovableObject*> found;
    const Sphere& sphere = mQuery->getSphere();
    const std::uint32_t mask = mQuery->getQueryMask();
    for (const auto& factory : Root::getSingleton().getMovableObjectFactories())
    {
        for (const auto& entry : scene.getMovableObjects(factory.first))
        {
            MovableObject* object = entry.second;
            if (object->isInScene() && (object->getQueryFlags() & mask) &&
                sphere.intersects(object->getWorldBoundingSphere(true)))
                found.push_back(object);
        }
    }
    return found;
}

void TriggerNode::compute(Plug* plug)
{
    Root* root = Root::getSingletonPtr();
    const std::uint64_t frame = root ? root->getNextFrameNumber() : 0;
    if (frame == mLastFrame)
    {
        plug->setDirty(true);
        return;
    }
    SceneManager* scene = mScene.get();
    if (!scene)
        return;
    bool first = false;
    if (!mQuery)
    {
        createQuery(*scene);
        first = true;
    }
    else if (mQuery->getSphere().getCenter() != mPosition || mQuery->getSphere().getRadius() != mRadius)
    {
        // A moved or resized trigger starts over: whatever is inside now has entered.
        mPrevious.clear();
        scene->destroyQuery(mQuery);
        createQuery(*scene);
        mHasOut = 0;
        mHasIn = 0;
    }
    std::vector<MovableObject*> now = inside(*scene);
    ++mQueryCount;
    if (!first)
    {
        mHasOut = (now.size() < mPrevious.size() || someMissing(mPrevious, now)) ? 1 : 0;
        mHasIn = (now.size() > mPrevious.size() || someMissing(now, mPrevious)) ? 1 : 0;
    }
    mPrevious.swap(now);
    plug->setDirty(true);
    mLastFrame = frame;
    Ext::Root* engineRoot = Ext::Root::getEngineSingletonPtr();
    if (engineRoot && engineRoot->getEditorFlag())
        showRing(*scene);
}

void TriggerNode::registerProperties()
{
    using N = TriggerNode;
    NodePropertySetBuilder b(&msClassInfo);
    b.add<IntProperty>(&N::mHasOut, "hasOut", "hasOut", Property::PF_OUTPUT);
    b.add<IntProperty>(&N::mHasIn, "hasIn", "hasIn", Property::PF_OUTPUT);
    b.add<Vector3Property>(&N::mPosition, "Position", "Position");
    b.add<RealProperty>(&N::mRadius, "Radius", "半径");
    b.registerSet();
}
} // namespace Ogre
