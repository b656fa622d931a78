#include "engine/display/rtt/ModelViewRTT.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/IModelViewController.h"
#include "engine/display/rtt/ModelViewRTTListener.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <cmath>

namespace Ogre
{
namespace
{
IModelViewInstanceController* instanceOf(IModelView* view)
{
    return view ? dynamic_cast<IModelViewInstanceController*>(view->getController(MVC_INSTANCE)) : nullptr;
}
} // namespace

ModelViewRTT::ModelViewRTT(const TOgreName& name) : EntityRTT(name)
{
    setListener(new ModelViewRTTListener(this));
}

ModelViewRTT::~ModelViewRTT()
{
    ModelViewRTT::destroy();
}

IModelViewInstanceController* ModelViewRTT::ownController() const
{
    return mModelViewWrapper ? instanceOf(mModelViewWrapper->getView()) : nullptr;
}

Entity* ModelViewRTT::ownEntity() const
{
    IModelViewInstanceController* controller = ownController();
    return controller && controller->getInstance() ? controller->getEntity() : nullptr;
}

void ModelViewRTT::releaseCopy()
{
    if (mModelViewWrapper)
    {
        if (IModelViewInstanceController* own = ownController())
            own->removeListener(this);
        if (IModelViewManagerWrapper* owner = mModelViewWrapper->getOwner())
            owner->destroyModelView(mModelViewWrapper);
        mModelViewWrapper = nullptr;
    }
    if (mSourceController)
        mSourceController->removeListener(this);
    mSourceController = nullptr;
    if (mSourceWrapper && mSourceWrapper->getView())
        mSourceWrapper->getView()->removeListener(this);
    mSourceWrapper = nullptr;
}

void ModelViewRTT::destroy()
{
    releaseCopy();
    EntityRTT::destroy();
}

bool ModelViewRTT::makeCharacter(const AppearanceInfo& appearance)
{
    if (mModelViewWrapper)
        return true;
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    IModelViewManagerWrapper* characters = layer ? layer->getModelViewManagerWrapper() : nullptr;
    if (!characters)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] " + mName.toString() + ": no character manager");
        return false;
    }
    try
    {
        mModelViewWrapper = characters->createCharacter(mName, appearance.modelName, 1);
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] " + mName.toString() + ": " + error.getDescription());
        mModelViewWrapper = nullptr;
    }
    if (!mModelViewWrapper)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] " + mName.toString() + ": cannot make the character of " +
                                        appearance.modelName.toString());
        return false;
    }
    mModelViewWrapper->batchLoadUnloadEquip(appearance.equips);
    mModelViewWrapper->setMoveMode(2, 0);
    mModelViewWrapper->setWorldPosition(mModelPosition);
    return true;
}

bool ModelViewRTT::setModelView(IModelViewWrapper* source)
{
    detach();
    createScene();
    if (!source || !source->getView())
        return false;
    AppearanceInfo appearance;
    source->getModelInfo(appearance);
    if (!makeCharacter(appearance))
        return false;
    mSourceWrapper = source;
    mSourceController = instanceOf(source->getView());
    if (mSourceController)
        mSourceController->addListener(this, "ModelViewRTT::setModelView");
    source->getView()->addListener(this, "ModelViewRTT::setModelView");
    if (IModelViewInstanceController* own = ownController())
        own->addListener(this, "ModelViewRTT::setModelView");
    mEntityAttached = true;
    return true;
}

bool ModelViewRTT::setModelView(const AppearanceInfo& appearance)
{
    detach();
    createScene();
    if (!makeCharacter(appearance))
        return false;
    if (IModelViewInstanceController* own = ownController())
        own->addListener(this, "ModelViewRTT::setModelView1");
    mEntityAttached = true;
    return true;
}

void ModelViewRTT::detach()
{
    if (!mEntityAttached)
        return;
    releaseCopy();
    EntityRTT::detach();
}

void ModelViewRTT::setOrientation(const Quaternion& orientation)
{
    mOrientation = orientation;
    if (mModelViewWrapper && mModelViewWrapper->getView())
        mModelViewWrapper->getView()->setOrientation(orientation);
}

void ModelViewRTT::setPortraitFieldOfView()
{
    const Real aspect = mCamera->getAspectRatio();
    mCamera->setFOVy(Radian(2 * std::atan(std::tan(Degree(11.955f).valueRadians()) / aspect)));
}

void ModelViewRTT::keepModelInView(Entity& entity)
{
    const AxisAlignedBox& box = entity.getWorldBoundingBox(true);
    if (!box.isFinite() || !mCamera)
        return;
    const Real reach = mCamera->getDerivedPosition().distance(box.getCenter()) + box.getHalfSize().length();
    if (reach > mCamera->getFarClipDistance())
        mCamera->setFarClipDistance(reach);
}

void ModelViewRTT::updateCamera()
{
    Entity* entity = ownEntity();
    if (!entity || !mCamera || !mCamera->getParentSceneNode())
        return;
    SceneNode& node = *mCamera->getParentSceneNode();
    const Vector3 position = mModelViewWrapper->getWorldPosition();
    if (mFixedCamera)
    {
        setPortraitFieldOfView();
        node.setPosition(position + mCameraOffset);
        if (!mCameraDirection.isZeroLength())
            node.setDirection(mCameraDirection, Node::TS_WORLD);
        keepModelInView(*entity);
        return;
    }
    SkeletonInstance* skeleton = entity->getSkeleton();
    if (skeleton)
        skeleton->_updateTransforms();
    if (skeleton && skeleton->hasBone(mCameraBoneName.toString()))
    {
        Bone* bone = skeleton->getBone(mCameraBoneName.toString());
        setPortraitFieldOfView();
        node.setPosition(bone->_getDerivedPosition() + position);
        node.setOrientation(bone->_getDerivedOrientation());
        keepModelInView(*entity);
        return;
    }
    if (mCameraBoneName == "Body_camera")
    {
        const AxisAlignedBox& local = entity->getBoundingBox();
        const Vector3 half = local.isFinite() ? local.getHalfSize() : Vector3::ZERO;
        const AxisAlignedBox& world = entity->getWorldBoundingBox(true);
        const Real centreY = world.isFinite() ? world.getCenter().y : position.y;
        const Vector3 target(position.x, centreY, position.z);
        const Real distance = std::sqrt(half.y * half.y + half.z * half.z) /
                                  std::tan(mCamera->getFOVy().valueRadians() * 0.5f) +
                              half.x;
        const Real angle = Degree(30).valueRadians();
        node.setPosition(target + Vector3(std::cos(angle) * distance, 0, std::sin(angle) * distance));
        node.lookAt(target, Node::TS_WORLD);
        keepModelInView(*entity);
        return;
    }
    engineLog(ENGINE_LOG_ERROR,
              "[3D] 模型" + entity->getMesh()->getName() + "不存在" + mCameraBoneName.toString() + "骨点");
}

bool ModelViewRTT::onLoaded(IModelViewInstanceController* controller)
{
    if (controller == ownController())
        updateCamera();
    return true;
}

void ModelViewRTT::onEquipLoaded(IModelViewInstanceController* controller, const EquipInfo& equip)
{
    if (controller == mSourceController && mModelViewWrapper)
        mModelViewWrapper->loadEquip(equip);
}

void ModelViewRTT::onEquipUnloaded(IModelViewInstanceController* controller, const EquipInfo& equip)
{
    if (controller == mSourceController && mModelViewWrapper)
        mModelViewWrapper->unloadEquip(TOgreName(equip.name));
}

void ModelViewRTT::onModelChanged(IModelViewInstanceController* controller, const std::string& resourceName)
{
    if (controller == mSourceController && mModelViewWrapper)
        mModelViewWrapper->changeModel(TOgreName(resourceName));
}

void ModelViewRTT::onModelViewDestroy(IModelView*)
{
    detach();
}

bool ModelViewRTT::onRegisterController(IModelViewController* controller)
{
    if (controller && controller->getType() == MVC_INSTANCE)
    {
        mSourceController = static_cast<IModelViewInstanceController*>(controller);
        mSourceController->addListener(this, "ModelViewRTT::onRegisterController");
    }
    return true;
}

void ModelViewRTT::onUnregisterController(IModelViewController* controller)
{
    if (!controller || controller->getType() != MVC_INSTANCE)
        return;
    onInstanceReleased(static_cast<IModelViewInstanceController*>(controller));
    if (mSourceController)
        mSourceController->removeListener(this);
    mSourceController = nullptr;
}
} // namespace Ogre
