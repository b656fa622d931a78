#include "engine/display/mainrole/ModelViewMainRoleController.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/motion/ModelViewMovementController.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/sound/SoundManager.h"

#include <OgreCamera.h>
#include <OgreLight.h>
#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace Ogre
{
namespace
{
ModelViewMainRoleController* s_mainRole = nullptr;
const char* const kListenerName = "ModelViewMainRoleController::activate";
} // namespace

ModelViewMainRoleController::ModelViewMainRoleController()
{
    s_mainRole = this;
}

ModelViewMainRoleController::~ModelViewMainRoleController()
{
    mListeners.clear();
    mPendingRemovals.clear();
    mIterator.reset();
    if (s_mainRole == this)
        s_mainRole = nullptr;
}

ModelViewMainRoleController* ModelViewMainRoleController::getSingletonPtr()
{
    return s_mainRole;
}

TOgreName ModelViewMainRoleController::getTypeName() const
{
    return TOgreName("ModelViewMainRoleController");
}

bool ModelViewMainRoleController::activate()
{
    if (mActivated)
        return true;
    if (!mModelView)
        return false;
    mModelView->addListener(this, kListenerName);
    // The all-role controller (kind 6) has no listeners to join yet.
    auto* movement = dynamic_cast<ModelViewMovementController*>(mModelView->getController(MVC_MOVEMENT));
    if (movement)
        movement->setMoverType(ModelViewMovementController::MOVER_SPHERE);
    else
    {
        movement = new ModelViewMovementController(mModelView);
        movement->setMoverType(ModelViewMovementController::MOVER_SPHERE);
        if (!mModelView->registerController(movement))
        {
            engineLog(ENGINE_LOG_ERROR, "[3D] ModelViewMainRoleController::activate: " +
                                            mModelView->getName().toString() + " refused a movement controller");
            delete movement;
        }
    }
    mActivated = true;
    return true;
}

bool ModelViewMainRoleController::deactivate()
{
    if (!mActivated)
        return true;
    if (mModelView)
    {
        mModelView->removeListener(this);
        if (auto* movement = dynamic_cast<ModelViewMovementController*>(mModelView->getController(MVC_MOVEMENT)))
            movement->setMoverType(ModelViewMovementController::MOVER_POINT);
    }
    setArea(TOgreName());
    mActivated = false;
    return true;
}

void ModelViewMainRoleController::addListener(IMainRoleWrapper::Listener* listener)
{
    if (mPendingRemovals.erase(listener) == 0)
        mListeners.insert(listener);
}

void ModelViewMainRoleController::removeListener(IMainRoleWrapper::Listener* listener)
{
    mPendingRemovals.insert(listener);
}

void ModelViewMainRoleController::removeAllListeners()
{
    mPendingRemovals = mListeners;
}

ModelViewMainRoleController::ListenerIteratorPtr ModelViewMainRoleController::getListenerIterator()
{
    if (mIterator && mIterator.use_count() > 1)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      "不能多次调用ModelViewMainRoleController::getListenerIterator",
                      "ModelViewMainRoleController::getListenerIterator");
    mIterator.reset();
    for (IMainRoleWrapper::Listener* listener : mPendingRemovals)
        mListeners.erase(listener);
    mPendingRemovals.clear();
    mIterator = std::make_shared<ListenerIterator>(mListeners);
    return mIterator;
}

ICollisionWorld* ModelViewMainRoleController::world() const
{
    return mCollisionWorld ? mCollisionWorld : mainCollisionWorld();
}

void ModelViewMainRoleController::setArea(const TOgreName& area)
{
    if (area == mAreaName)
        return;
    mAreaName = area;
    // A copy: a listener may leave the set while it is told.
    const ListenerSet listeners = mListeners;
    for (IMainRoleWrapper::Listener* listener : listeners)
        listener->onAreaChanged(mAreaName);
}

void ModelViewMainRoleController::onPositionChanged()
{
    ICollisionWorld* collision = world();
    if (!mModelView || !collision)
        return;
    CollisionRayHit hit;
    const Ray ray(mModelView->_getDerivedPosition() + Vector3::UNIT_Y, Vector3::NEGATIVE_UNIT_Y);
    if (!collision->rayHit(ray, 2.0f, hit, kGroundMask) || !hit.object)
        return;
    setArea(TOgreName(hit.object->getName()));
}

void ModelViewMainRoleController::onModelViewDestroy(IModelView*)
{
    if (!mModelView)
        return;
    deactivate();
    mModelView = nullptr;
}

void ModelViewMainRoleController::updateFrame()
{
    if (!mModelView)
        return;
    // The listener stands at the role's head.
    if (SoundManager* sound = SoundManager::getSingletonPtr())
    {
        SceneNode* node = mModelView->getSceneNode();
        SceneManager* creator = node ? node->getCreator() : nullptr;
        if (creator && creator->getTypeName() == "TerrainSceneManager")
            sound->updateSourcesInRange(SoundManager::FoundSources(),
                                        node->_getDerivedPosition() + Vector3(0.0f, 1.8f, 0.0f),
                                        node->_getDerivedOrientation());
        else
            sound->updateListener(mModelView->getSceneManager(),
                                  mModelView->_getDerivedPosition() + Vector3(0.0f, 1.8f, 0.0f),
                                  mModelView->_getDerivedOrientation());
    }
    updateShadowLight();
}

Radian ModelViewMainRoleController::spotAngleFor(const Vector3& cameraDirection)
{
    const float c = cameraDirection.normalisedCopy().dotProduct(Vector3::NEGATIVE_UNIT_Y);
    return Degree((1.0f - std::fabs(c)) * 30.0f + 15.0f);
}

void ModelViewMainRoleController::updateShadowLight()
{
    DisplaySetting* settings = DisplaySetting::getSingletonPtr();
    if (!settings || !settings->getEnabledRealShadow())
        return;
    Camera* camera = mCamera;
    if (!camera)
        if (Renderer* renderer = Renderer::getSingletonPtr())
            camera = renderer->getCamera();
    SceneManager* scene = mModelView->getSceneManager();
    if (!camera || !scene || !scene->hasLight("ShadowLight"))
        return;
    Light* shadow = scene->getLight("ShadowLight");
    Vector3 direction;
    settings->getVector(direction.x, direction.y, direction.z);
    if (direction == Vector3::ZERO)
    {
        if (!scene->hasLight("MainLight"))
        {
            shadow->setVisible(false);
            return;
        }
        direction = scene->getLight("MainLight")->getDerivedDirection();
        if (direction.length() > 1e-8f)
            direction.normalise();
    }
    shadow->setVisible(true);
    const float yaw = direction.length() <= 1.1920929e-7f ? 0.0f : -std::atan2(direction.z, direction.x);
    const Radian tilt = Degree(90.0f) - Degree(75.0f);
    const Vector3 spot(std::cos(-yaw) * Math::Sin(tilt), -Math::Cos(tilt), std::sin(-yaw) * Math::Sin(tilt));
    const Radian angle = spotAngleFor(camera->getDerivedDirection());
    shadow->setSpotlightRange(angle, angle, 1.0f);
    shadow->setDirection(spot);
    shadow->setPosition(mModelView->_getDerivedPosition() - spot.normalisedCopy() * 50.0f);
}
} // namespace Ogre
