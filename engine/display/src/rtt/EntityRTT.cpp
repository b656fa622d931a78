#include "engine/display/rtt/EntityRTT.h"

#include "engine/display/rtt/EntityRTTListener.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Ogre
{
namespace
{
std::atomic<int> liveEntityRTTs{0};
}

int EntityRTT::getLiveCount()
{
    return liveEntityRTTs;
}

EntityRTT::EntityRTT(const TOgreName& name) : RTT(name)
{
    ++liveEntityRTTs;
    setListener(new EntityRTTListener(this));
}

EntityRTT::~EntityRTT()
{
    EntityRTT::destroy();
    --liveEntityRTTs;
}

void EntityRTT::destroy()
{
    RTT::destroy();
    detach();
    if (mSceneManager)
    {
        if (mEntityNode)
            mSceneManager->destroySceneNode(mEntityNode);
        if (mRootNode)
            mSceneManager->destroySceneNode(mRootNode);
    }
    mEntityNode = nullptr;
    mRootNode = nullptr;
}

void EntityRTT::createScene()
{
    if (mCreated || !mSetUp)
        return;
    if (!createRenderTarget())
        return;
    mRootNode = mSceneManager->getRootSceneNode()->createChildSceneNode(mName.toString());
    mEntityNode = mRootNode->createChildSceneNode(mName.toString() + "_Entity");
    mRootNode->setPosition(0, -10000, 0);
    mRootNode->setVisible(false, true);
    mCreated = true;
}

void EntityRTT::makeUniqueEntityName(TOgreName& out, const TOgreName& name) const
{
    const std::string text = name.toString();
    for (std::uint32_t number = 0;; ++number)
    {
        const std::string candidate = text + std::to_string(number);
        if (!mSceneManager || !mSceneManager->hasEntity(candidate))
        {
            out = TOgreName(candidate);
            return;
        }
    }
}

void EntityRTT::setEntity(Entity* entity)
{
    detach();
    createScene();
    if (!entity || !mEntityNode)
        return;
    mSourceEntity = entity;
    TOgreName unique;
    makeUniqueEntityName(unique, TOgreName(entity->getName() + "_Clone"));
    mEntity = mSceneManager->createEntity(unique.toString(), entity->getMesh());
    mEntityNode->attachObject(mEntity);
    mEntityNode->setOrientation(mOrientation);
    mEntityNode->setVisible(false, true);
    updateCamera();
    mEntityAttached = true;
}

void EntityRTT::detach()
{
    if (!mEntityAttached)
        return;
    mSourceEntity = nullptr;
    if (mEntity && mSceneManager)
        mSceneManager->destroyEntity(mEntity);
    mEntity = nullptr;
    mEntityAttached = false;
}

void EntityRTT::setOrientation(const Quaternion& orientation)
{
    mOrientation = orientation;
    if (mEntityNode)
        mEntityNode->setOrientation(orientation);
}

void EntityRTT::rotate(const Quaternion& rotation)
{
    setOrientation(mOrientation * rotation);
}

void EntityRTT::updateCamera()
{
    if (!mEntityNode || !mCamera)
        return;
    mEntityNode->_update(true, true);
    const AxisAlignedBox& box = mEntityNode->_getWorldAABB();
    Vector3 centre = Vector3::ZERO;
    Vector3 half = Vector3::ZERO;
    if (box.isFinite())
    {
        centre = box.getCenter();
        half = box.getHalfSize();
    }
    const Real distance =
        half.x + std::max(half.y, half.z) / std::tan(mCamera->getFOVy().valueRadians() * 0.5f);
    if (SceneNode* node = mCamera->getParentSceneNode())
    {
        node->setPosition(centre + Vector3(distance, 0, 0));
        node->lookAt(centre, Node::TS_WORLD);
    }
}
} // namespace Ogre
