#include "engine/display/rtt/SceneRTTImpl.h"

#include "engine/display/rtt/SceneRTT.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

namespace Ogre
{
namespace
{
std::uint32_t nextSceneTargetNumber()
{
    static std::uint32_t counter = 0;
    return counter++;
}
} // namespace

SceneRTTImpl::SceneRTTImpl(std::uint16_t width, std::uint16_t height, SceneManager* sceneManager, int index,
                           const ColourValue& background)
    : mTarget(new SceneRTT(TOgreName("SceneRTTImpl_" + std::to_string(nextSceneTargetNumber())))),
      mWidth(width), mHeight(height), mSceneManager(sceneManager), mIndex(index), mBackground(background)
{
    const Real aspect = height ? Real(width) / Real(height) : Real(width);
    mTarget->setup(sceneManager, RTT::nextPowerOfTwo(width), RTT::nextPowerOfTwo(height),
                   RTT::PIXEL_FORMAT_R8G8B8A8, background, 0.1f, 30.0f, Degree(45), aspect);
}

SceneRTTImpl::~SceneRTTImpl()
{
    mTarget->destroy();
}

TOgreName SceneRTTImpl::getTextureName() const
{
    return mTarget->getTexture() ? TOgreName(mTarget->getTexture()->getName()) : TOgreName();
}

void SceneRTTImpl::setSize(std::uint16_t width, std::uint16_t height)
{
    mWidth = width;
    mHeight = height;
    mTarget->resize(width, height);
}

void SceneRTTImpl::setActive(bool active)
{
    mActive = active;
    mTarget->setAutoUpdate(active);
}

Viewport* SceneRTTImpl::getViewport()
{
    Camera* camera = mTarget->getCamera();
    return camera ? camera->getViewport() : nullptr;
}

Camera* SceneRTTImpl::getCamera()
{
    return mTarget->getCamera();
}

void SceneRTTImpl::addBackground(const TOgreName& textureName)
{
    mTarget->addBackground(textureName);
}

void SceneRTTImpl::removeBackground(const TOgreName& textureName)
{
    mTarget->removeBackground(textureName);
}

void SceneRTTImpl::removeAllBackgrounds()
{
    mTarget->removeAllBackgrounds();
}

void SceneRTTImpl::setFollowMainCamera(bool follow)
{
    mTarget->followMainCamera = follow;
}

bool SceneRTTImpl::isFollowMainCamera() const
{
    return mTarget->followMainCamera;
}

void SceneRTTImpl::loadScene2D(const TOgreName& name)
{
    mTarget->setScene(name);
}

void SceneRTTImpl::setCameraPosition(const Vector3& position)
{
    if (Camera* camera = mTarget->getCamera())
        if (SceneNode* node = camera->getParentSceneNode())
            node->setPosition(position);
}

void SceneRTTImpl::setCameraDirection(const Vector3& direction)
{
    if (direction.isZeroLength())
        return;
    if (Camera* camera = mTarget->getCamera())
        if (SceneNode* node = camera->getParentSceneNode())
            node->setDirection(direction, Node::TS_WORLD);
}

void SceneRTTImpl::setShowModelViews(bool show)
{
    mTarget->keepModelViewsVisible = show;
}

void SceneRTTImpl::renderOnce()
{
    mTarget->update();
}
} // namespace Ogre
