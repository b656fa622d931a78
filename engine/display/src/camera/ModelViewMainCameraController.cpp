#include "engine/display/camera/ModelViewMainCameraController.h"

#include "engine/display/modelview/IModelViewAppearanceController.h"
#include "engine/display/camera/CameraController2D.h"

#include <OgreCamera.h>
#include <OgreMath.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace Ogre
{
namespace
{
ModelViewMainCameraController* s_mainCamera = nullptr;
const float kFadeStart = 0.8f;
const float kFadeEnd = 1.8f;

IModelViewAppearanceController* appearanceOf(IModelView* view)
{
    return view ? dynamic_cast<IModelViewAppearanceController*>(view->getController(MVC_APPEARANCE)) : nullptr;
}
} // namespace

ModelViewMainCameraController::ModelViewMainCameraController(Camera* camera) : mOrbit(new CameraController2D)
{
    mOrbit->setCamera(camera);
    s_mainCamera = this;
}

ModelViewMainCameraController::~ModelViewMainCameraController()
{
    mOrbit.reset();
    if (s_mainCamera == this)
        s_mainCamera = nullptr;
}

ModelViewMainCameraController* ModelViewMainCameraController::getSingletonPtr()
{
    return s_mainCamera;
}

TOgreName ModelViewMainCameraController::getTypeName() const
{
    static const TOgreName name("ModelViewMainCameraController");
    return name;
}

bool ModelViewMainCameraController::activate()
{
    if (mActivated)
        return true;
    if (!mModelView)
        return false;
    mModelView->addListener(this, "ModelViewMainCameraController::activate");
    mOrbit->setTarget(mModelView->getFollowNode());
    mOrbit->setPitch(Math::PI / 4);
    mOrbit->setYaw(Math::PI);
    mActivated = true;
    return true;
}

bool ModelViewMainCameraController::deactivate()
{
    if (!mActivated)
        return true;
    if (IModelViewAppearanceController* appearance = appearanceOf(mModelView))
        appearance->setAlphaFactor(IModelViewAppearanceController::ALPHA_CAMERA, 1.0f);
    mModelView->removeListener(this);
    mOrbit->setTarget(nullptr);
    mOrbit->deactivate();
    mActivated = false;
    return true;
}

void ModelViewMainCameraController::frameStep(float seconds)
{
    if (!mActivated || !mFreeUpdate)
        return;
    mOrbit->update(seconds);
    if (Camera* camera = mOrbit->getCamera())
        fadeByCameraDistance(camera->getDerivedPosition());
}

void ModelViewMainCameraController::fadeByCameraDistance(const Vector3& cameraPosition)
{
    IModelViewAppearanceController* appearance = appearanceOf(mModelView);
    SceneNode* follow = mModelView ? mModelView->getFollowNode() : nullptr;
    if (!appearance || !follow)
        return;
    const float t = std::min(cameraPosition.distance(follow->_getDerivedPosition()),
                             cameraPosition.distance(mOrbit->getLookAt()));
    float alpha;
    if (t < kFadeStart)
        alpha = 0.0f;
    else if (t >= kFadeEnd)
        alpha = 1.0f;
    else
        alpha = (t - kFadeStart) / (kFadeEnd - kFadeStart);
    appearance->setAlphaFactor(IModelViewAppearanceController::ALPHA_CAMERA, alpha);
}

void ModelViewMainCameraController::onModelViewDestroy(IModelView*)
{
    if (!mModelView)
        return;
    deactivate();
    mModelView = nullptr;
}

void ModelViewMainCameraController::onSceneNodeChanged(SceneNode* node, bool)
{
    mOrbit->setTarget(node);
}
} // namespace Ogre
