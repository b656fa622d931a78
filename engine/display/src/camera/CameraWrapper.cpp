#include "engine/display/camera/CameraWrapper.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/camera/CameraController2D.h"
#include "engine/display/camera/ModelViewMainCameraController.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "engine/render/hittest/ColourIDHitTest.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <cmath>

namespace Ogre
{
CameraWrapper::CameraWrapper(Camera* camera) : mController(new ModelViewMainCameraController(camera)) {}

CameraWrapper::~CameraWrapper()
{
    // Off its view first: a view that outlives the wrapper must not keep the controller.
    setTargetView(nullptr);
    mController->deactivate();
    mController.reset();
}

CameraController2D& CameraWrapper::orbit() const
{
    return *mController->getOrbit();
}

Camera* CameraWrapper::camera() const
{
    return orbit().getCamera();
}

void CameraWrapper::requestDebugDraw()
{
    orbit().requestDebugDraw();
}

bool CameraWrapper::setTargetView(IModelView* view)
{
    IModelView* current = mController->getModelView();
    if (view == current)
        return true;
    if (current)
    {
        current->unregisterController(mController.get());
        mController->setModelView(nullptr);
    }
    mController->setModelView(view);
    if (view)
        view->registerController(mController.get());
    return true;
}

bool CameraWrapper::setTarget(IModelViewWrapper* wrapper)
{
    return setTargetView(wrapper ? wrapper->getView() : nullptr);
}

IModelViewWrapper* CameraWrapper::getTarget()
{
    IModelView* view = mController->getModelView();
    // A view without a user value has no wrapper; another type is a caller fault and throws.
    return view && view->getUserAny().has_value() ? any_cast<IModelViewWrapper*>(view->getUserAny()) : nullptr;
}

void CameraWrapper::zoom(float delta) { orbit().zoom(delta); }
void CameraWrapper::setDistance(float distance) { orbit().setDistance(distance); }
float CameraWrapper::getDistance() { return orbit().getDistance(); }
void CameraWrapper::setMaxDistance(float distance) { orbit().setMaxDistance(distance); }
float CameraWrapper::getMaxDistance() { return orbit().getMaxDistance(); }
void CameraWrapper::rotateYaw(float delta) { orbit().turnYaw(delta); }
void CameraWrapper::setYaw(float yaw) { orbit().setYaw(yaw); }
float CameraWrapper::getYaw() { return orbit().getYaw(); }
void CameraWrapper::rotatePitch(float delta) { orbit().turnPitch(delta); }
void CameraWrapper::setPitch(float pitch) { orbit().setPitch(pitch); }
float CameraWrapper::getPitch() { return orbit().getPitch(); }
const Vector3& CameraWrapper::getOrbit() { return orbit().getOrbit(); }
void CameraWrapper::setGroundFollowOff(bool off) { orbit().setGroundFollowOff(off); }
bool CameraWrapper::isGroundFollowOff() { return orbit().isGroundFollowOff(); }
void CameraWrapper::setOptionB(bool on) { orbit().setOptionB(on); }
bool CameraWrapper::getOptionB() { return orbit().getOptionB(); }
void CameraWrapper::setMode(int mode) { orbit().setMode(mode); }
int CameraWrapper::getMode() { return orbit().getMode(); }
void CameraWrapper::setRateVectorA(const Vector3& rates) { orbit().setRateVectorA(rates); }
const Vector3& CameraWrapper::getRateVectorA() { return orbit().getRateVectorA(); }
void CameraWrapper::setRateVectorB(const Vector3& rates) { orbit().setRateVectorB(rates); }
const Vector3& CameraWrapper::getRateVectorB() { return orbit().getRateVectorB(); }
void CameraWrapper::setAngleOffset(const Vector2& offset) { orbit().setAngleOffset(offset); }
const Vector2& CameraWrapper::getAngleOffset() { return orbit().getAngleOffset(); }
void CameraWrapper::setFreeUpdate(bool on) { mController->setFreeUpdate(on); }
bool CameraWrapper::isFreeUpdate() { return mController->isFreeUpdate(); }
void CameraWrapper::setLookAtHeight(float height) { orbit().setLookAtHeight(height); }
float CameraWrapper::getLookAtHeight() { return orbit().getLookAtHeight(); }

Vector2 CameraWrapper::getViewAngles()
{
    const Vector3 d = getCameraDirection();
    const float length = d.length();
    if (std::fabs(length) <= 1.1920929e-7f)
        return Vector2::ZERO;
    return Vector2(-std::atan2(d.z, d.x), std::acos(-d.y / length) - Math::HALF_PI);
}

namespace
{
// The window's first viewport and the colour-id picker, when both exist.
struct PickTarget
{
    ColourIDHitTest* hitTest = nullptr;
    Viewport* viewport = nullptr;
    float width = 0.0f;
    float height = 0.0f;
};

PickTarget pickTarget()
{
    PickTarget target;
    Renderer* renderer = Renderer::getSingletonPtr();
    RenderWindow* window = renderer ? renderer->getRenderWindow() : nullptr;
    target.hitTest = ColourIDHitTest::getSingletonPtr();
    if (!window || !target.hitTest || window->getNumViewports() == 0 || window->getWidth() == 0 ||
        window->getHeight() == 0)
        return PickTarget();
    target.viewport = window->getViewport(0);
    target.width = float(window->getWidth());
    target.height = float(window->getHeight());
    return target;
}

// Puts the caller's query mask in for one query.
class QueryMaskScope
{
public:
    QueryMaskScope(ColourIDHitTest& hitTest, std::uint32_t mask) : mHitTest(hitTest), mOld(hitTest.getQueryMask())
    {
        hitTest.setQueryMask(mask);
    }
    ~QueryMaskScope() { mHitTest.setQueryMask(mOld); }

private:
    ColourIDHitTest& mHitTest;
    std::uint32_t mOld;
};

// A model view's wrapper; null for other objects and for views holding another type.
IModelViewWrapper* wrapperOf(OgreObject* object)
{
    auto* view = dynamic_cast<IModelView*>(object);
    if (!view)
        return nullptr;
    IModelViewWrapper* const* wrapper = any_cast<IModelViewWrapper*>(&view->getUserAny());
    return wrapper ? *wrapper : nullptr;
}
} // namespace

IModelViewWrapper* CameraWrapper::pickModelView(int x, int y, TOgreName*, std::uint32_t queryMask)
{
    PickTarget target = pickTarget();
    if (!target.viewport)
        return nullptr;
    OgreObject* object = nullptr;
    try
    {
        QueryMaskScope mask(*target.hitTest, queryMask);
        object = target.hitTest->hitTestPoint(target.viewport, float(x) / target.width, float(y) / target.height);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "CameraWrapper::pickModelView: " + e.getDescription());
        return nullptr;
    }
    // Selectors of composed scene objects join when their class exists.
    return wrapperOf(object);
}

void CameraWrapper::pickModelViews(int left, int top, int right, int bottom, std::vector<ModelViewPickResult>* out,
                                   std::uint32_t queryMask)
{
    PickTarget target = pickTarget();
    if (!target.viewport || !out)
        return;
    std::vector<OgreObject*> objects;
    try
    {
        QueryMaskScope mask(*target.hitTest, queryMask);
        target.hitTest->useSmallRectTexture();
        objects = target.hitTest->hitTestRect(
            target.viewport, ColourIDHitTest::Rect{float(left) / target.width, float(top) / target.height,
                                                   float(right) / target.width, float(bottom) / target.height});
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "CameraWrapper::pickModelViews: " + e.getDescription());
        return;
    }
    for (OgreObject* object : objects)
        if (dynamic_cast<IModelView*>(object))
        {
            ModelViewPickResult result;
            result.wrapper = wrapperOf(object);
            out->push_back(result);
        }
}

bool CameraWrapper::pickWorldPoint(int x, int y, Vector4* out, float maxDistance)
{
    Vector4 point;
    bool onWater = false;
    const bool hit = Ogre::pickWorldPoint(x, y, point, maxDistance, onWater);
    if (out)
        *out = point;
    return hit;
}

void CameraWrapper::setCameraPosition(const Vector3& position)
{
    if (Camera* cam = camera())
        if (SceneNode* node = cam->getParentSceneNode())
            node->setPosition(position);
}

const Vector3& CameraWrapper::getCameraPosition()
{
    static const Vector3 none = Vector3::ZERO;
    Camera* cam = camera();
    return cam && cam->getParentSceneNode() ? cam->getParentSceneNode()->getPosition() : none;
}

void CameraWrapper::lookAt(const Vector3& point)
{
    if (Camera* cam = camera())
        if (SceneNode* node = cam->getParentSceneNode())
            node->lookAt(point, Node::TS_WORLD, Vector3::NEGATIVE_UNIT_Z);
}

Vector3 CameraWrapper::getCameraDirection()
{
    Camera* cam = camera();
    return cam ? cam->getDerivedOrientation() * Vector3::NEGATIVE_UNIT_Z : Vector3::NEGATIVE_UNIT_Z;
}

Ray CameraWrapper::screenToWorld(int x, int y)
{
    Renderer* renderer = Renderer::getSingletonPtr();
    RenderWindow* window = renderer ? renderer->getRenderWindow() : nullptr;
    Camera* cam = camera();
    if (!cam || !window || !window->getWidth() || !window->getHeight())
        return Ray();
    return cam->getCameraToViewportRay(static_cast<Real>(x) / window->getWidth(),
                                       static_cast<Real>(y) / window->getHeight());
}
} // namespace Ogre
