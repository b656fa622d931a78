#include "engine/display/track/ModelViewMoveCallback.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/modelview/IModelView.h"
#include "engine/display/track/ModelViewAnimationTrackController.h"
#include "engine/display/wrapper/ModelViewWrapper.h"
#include "engine/effect/GeneralEffect.h"
#include "engine/effect/IEffectManager.h"

#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <iterator>

namespace Ogre
{
void ModelViewMoveCallback::notifyMoveBegin(const Vector3&)
{
    if (mClientCallback)
        mClientCallback->onMoveBegin(ModelViewWrapper::wrapperOf(mModelView));
}

void ModelViewMoveCallback::notifyMoveEnd(const Vector3&)
{
    if (mClientCallback)
        mClientCallback->onMoveEnd(ModelViewWrapper::wrapperOf(mModelView));
}

void CharacterMoveCallback::onStart(const Vector3& position)
{
    IModelViewController* movement = mModelView ? mModelView->getController(MVC_MOVEMENT) : nullptr;
    mMovementWasActive = movement && movement->isActive();
    if (mMovementWasActive)
        mModelView->deactivateController(MVC_MOVEMENT);
    notifyMoveBegin(position);
}

void CharacterMoveCallback::onEnd(const Vector3& position)
{
    if (mMovementWasActive && mModelView)
        mModelView->activateController(MVC_MOVEMENT);
    notifyMoveEnd(position);
}

void CharacterMoveCallback::onMove(const Vector3&, float, bool keyReached, bool keyFlag)
{
    if (!mOwner)
        return;
    mOwner->onMoveStep(keyReached, keyFlag);
    if (!(mOwner->getMoveFlags() & ModelViewAnimationTrackController::kStopAtObstacle) || !mModelView)
        return;
    SceneNode* node = mModelView->getSceneNode();
    if (!node)
        return;
    const Vector3 forward = node->_getDerivedOrientation() * Vector3::UNIT_X;
    if (mOwner->isBlockedAhead(forward, node->_getDerivedPosition()))
        mOwner->getMovePlayer()->stop();
}

// Arrows.

EffectPointCharacterMoveCallback::EffectPoint::EffectPoint(SceneManager* sceneManager, const Vector3& position,
                                                           const Quaternion& orientation, const String& effectName,
                                                           int priority)
    : mSceneManager(sceneManager)
{
    IEffectManager* effects = IEffectManager::getSingletonPtr();
    if (!effects || !sceneManager)
        return;
    mEffect = effects->createEffect(effectName, "GeneralEffect", 1, priority);
    // Without an effect there is nothing to show: no node is made for it.
    if (!mEffect)
        return;
    mNode = sceneManager->getRootSceneNode()->createChildSceneNode(Vector3::ZERO, orientation);
    mNode->attachObject(mEffect);
    mNode->setPosition(position);
    mEffect->start();
}

EffectPointCharacterMoveCallback::EffectPoint::~EffectPoint()
{
    if (mEffect)
    {
        if (mEffect->isAttached())
            mEffect->detachFromParent();
        mEffect->release(true);
    }
    if (mNode && mSceneManager)
        mSceneManager->destroySceneNode(mNode);
}

EffectPointCharacterMoveCallback::EffectPointCharacterMoveCallback(ClientCallback* clientCallback,
                                                                   ModelViewAnimationTrackController* owner,
                                                                   IModelView* modelView)
    : CharacterMoveCallback(modelView, clientCallback, owner), mArrowEffectName("寻路箭头_01")
{
}

EffectPointCharacterMoveCallback::~EffectPointCharacterMoveCallback()
{
    removeAllArrows();
}

void EffectPointCharacterMoveCallback::onStart(const Vector3& position)
{
    removeAllArrows();
    CharacterMoveCallback::onStart(position);
}

void EffectPointCharacterMoveCallback::onEnd(const Vector3& position)
{
    removeAllArrows();
    CharacterMoveCallback::onEnd(position);
}

void EffectPointCharacterMoveCallback::onMove(const Vector3& position, float distance, bool keyReached, bool keyFlag)
{
    CharacterMoveCallback::onMove(position, distance, keyReached, keyFlag);
    updateArrows(static_cast<int>(distance / mArrowSpacing), keyReached);
}

void EffectPointCharacterMoveCallback::removeAllArrows()
{
    if (mArrows.empty())
        return;
    mLastArrowIndex = -1;
    for (auto& entry : mArrows)
        delete entry.second;
    mArrows.clear();
}

void EffectPointCharacterMoveCallback::updateArrows(int slot, bool keyReached)
{
    if (slot == mLastArrowIndex || !mOwner)
        return;
    AnimationTrackController* player = mOwner->getMovePlayer();
    if (!IEffectManager::getSingletonPtr())
    {
        if (!mMissingEffectLogged)
            engineLog(ENGINE_LOG_ERROR, "[3D] EffectPointCharacterMoveCallback: no effect manager; the path "
                                        "arrows are not shown");
        mMissingEffectLogged = true;
    }
    else
    {
        ICollisionWorld* world = mOwner->getCollisionWorld();
        const int priority = mModelView && mModelView->getController(MVC_MAIN_ROLE) ? 12 : 70;
        SceneManager* scene = mModelView ? mModelView->getSceneManager() : nullptr;
        for (int i = 0; i < mArrowsAhead; ++i)
        {
            const std::uint32_t k = static_cast<std::uint32_t>(slot + i);
            if (mArrows.count(k))
                continue;
            SceneNode* sample = player->sampleAt(static_cast<float>(k) * mArrowSpacing);
            if (!sample)
                break;
            Vector3 p = sample->getPosition();
            Quaternion q = sample->getOrientation();
            if (!mArrows.empty() && !keyReached)
            {
                const EffectPoint* furthest = std::prev(mArrows.end())->second;
                if (furthest->getNode())
                    p.y = furthest->getNode()->getPosition().y;
            }
            CollisionRayHit hit;
            const Ray ray(Vector3(p.x, p.y + 4.0f, p.z), Vector3::NEGATIVE_UNIT_Y);
            const float length = (mArrows.empty() ? 0.0f : mArrowSpacing) + 8.0f;
            if (world && world->rayHit(ray, length, hit, ModelViewAnimationTrackController::kGroundMask))
            {
                p = ray.getPoint(hit.distance);
                const Vector3 f = q * Vector3::UNIT_X;
                const float yaw = f.length() <= 1.1920929e-7f ? 0.0f : -std::atan2(f.z, f.x);
                const Vector3 normal = hit.worldNormal();
                q = Vector3::UNIT_Y.getRotationTo(normal) * Quaternion(Radian(yaw), Vector3::UNIT_Y) *
                    Quaternion(Radian(0.0f), Vector3::UNIT_Z);
            }
            auto* arrow = new EffectPoint(scene, p, q, mArrowEffectName, priority);
            if (!arrow->isValid())
            {
                // The slot stays empty; one line tells why.
                delete arrow;
                if (!mMissingEffectLogged)
                    engineLog(ENGINE_LOG_ERROR, "[3D] EffectPointCharacterMoveCallback: no effect \"" +
                                                    mArrowEffectName + "\"; the path arrows are not shown");
                mMissingEffectLogged = true;
                break;
            }
            mArrows[k] = arrow;
        }
    }
    for (auto it = mArrows.begin(); it != mArrows.end() && static_cast<int>(it->first) < slot;)
    {
        delete it->second;
        it = mArrows.erase(it);
    }
    mLastArrowIndex = slot;
}
} // namespace Ogre
