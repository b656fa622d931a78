#include "engine/display/rtt/ModelViewRTTImpl.h"

#include "engine/display/rtt/ModelViewRTT.h"

#include <OgreCamera.h>

namespace Ogre
{
namespace
{
std::uint32_t nextModelTargetNumber()
{
    static std::uint32_t counter = 0;
    return counter++;
}
} // namespace

ModelViewRTTImpl::ModelViewRTTImpl(std::uint16_t width, std::uint16_t height, SceneManager* sceneManager,
                                   int index, const ColourValue& background)
    : mTarget(new ModelViewRTT(TOgreName("ModelViewRTTImpl_" + std::to_string(nextModelTargetNumber())))),
      mWidth(width), mHeight(height), mSceneManager(sceneManager), mIndex(index), mBackground(background)
{
    mTarget->setModelPosition(Vector3(Real(index) * 100, -1000, 0));
    const Real aspect = height ? Real(width) / Real(height) : Real(width);
    mTarget->setup(sceneManager, RTT::nextPowerOfTwo(width), RTT::nextPowerOfTwo(height),
                   RTT::PIXEL_FORMAT_A8R8G8B8, background, 0.1f, 30.0f, Degree(45), aspect);
}

ModelViewRTTImpl::~ModelViewRTTImpl()
{
    mTarget->destroy();
}

TOgreName ModelViewRTTImpl::getTextureName() const
{
    return mTarget->getTexture() ? TOgreName(mTarget->getTexture()->getName()) : TOgreName();
}

void ModelViewRTTImpl::setSize(std::uint16_t width, std::uint16_t height)
{
    mWidth = width;
    mHeight = height;
    switch (mContent)
    {
    case CONTENT_WRAPPER:
        setModelView(mShownWrapper);
        break;
    case CONTENT_RECORD:
    {
        const AppearanceInfo record = mShownRecord;
        setModelInfo(record);
        break;
    }
    default:
        mTarget->resize(width, height);
        break;
    }
}

void ModelViewRTTImpl::setActive(bool active)
{
    mActive = active;
    mTarget->setAutoUpdate(active);
}

Viewport* ModelViewRTTImpl::getViewport()
{
    mTarget->createScene();
    return mTarget->getViewport();
}

Camera* ModelViewRTTImpl::getCamera()
{
    mTarget->createScene();
    return mTarget->getCamera();
}

void ModelViewRTTImpl::addBackground(const TOgreName& textureName)
{
    mTarget->addBackground(textureName);
}

void ModelViewRTTImpl::removeBackground(const TOgreName& textureName)
{
    mTarget->removeBackground(textureName);
}

void ModelViewRTTImpl::removeAllBackgrounds()
{
    mTarget->removeAllBackgrounds();
}

bool ModelViewRTTImpl::show(bool shown, Content kind)
{
    if (!shown)
        return false;
    mContent = kind;
    rotate(Vector2::ZERO);
    mTarget->setAutoUpdate(mActive);
    return true;
}

bool ModelViewRTTImpl::setModelView(IModelViewWrapper* character)
{
    mTarget->resize(mWidth, mHeight);
    if (!show(mTarget->setModelView(character), CONTENT_WRAPPER))
        return false;
    mShownWrapper = character;
    return true;
}

bool ModelViewRTTImpl::setModelInfo(const AppearanceInfo& appearance)
{
    mTarget->resize(mWidth, mHeight);
    if (!show(mTarget->setModelView(appearance), CONTENT_RECORD))
        return false;
    mShownRecord = appearance;
    return true;
}

void ModelViewRTTImpl::rotate(const Vector2& delta)
{
    mRotation += delta;
    mTarget->setOrientation(Quaternion(Radian(mRotation.x), Vector3::UNIT_Y) *
                            Quaternion(Radian(mRotation.y), Vector3::UNIT_Z));
}

IModelViewWrapper* ModelViewRTTImpl::getCharacter() const
{
    return mTarget->getModelViewWrapper();
}

void ModelViewRTTImpl::setCameraOffset(const Vector3& offset)
{
    mTarget->setCameraOffset(offset);
}

const Vector3& ModelViewRTTImpl::getCameraOffset() const
{
    return mTarget->getCameraOffset();
}

void ModelViewRTTImpl::setCameraDirection(const Vector3& direction)
{
    mTarget->setCameraDirection(direction);
}

const Vector3& ModelViewRTTImpl::getCameraDirection() const
{
    return mTarget->getCameraDirection();
}

void ModelViewRTTImpl::setManualCamera(bool manual)
{
    mTarget->setFixedCamera(manual);
}

bool ModelViewRTTImpl::isManualCamera() const
{
    return mTarget->isFixedCamera();
}

void ModelViewRTTImpl::setCameraBoneName(const TOgreName& bone)
{
    mTarget->setCameraBoneName(bone);
}

const TOgreName& ModelViewRTTImpl::getCameraBoneName() const
{
    return mTarget->getCameraBoneName();
}
} // namespace Ogre
