#include "engine/display/rtt/ModelViewCharacterHeadRTT.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/rtt/ModelViewHeadRTTListener.h"
#include "engine/display/wrapper/IModelViewWrapper.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

namespace Ogre
{
ModelViewCharacterHeadRTT::ModelViewCharacterHeadRTT(const TOgreName& name) : ModelViewRTT(name)
{
    setListener(new ModelViewHeadRTTListener(this));
}

ModelViewCharacterHeadRTT::~ModelViewCharacterHeadRTT()
{
    ModelViewRTT::destroy();
}

void ModelViewCharacterHeadRTT::detach()
{
    if (mEntityAttached)
        mCaptureCallback = nullptr;
    ModelViewRTT::detach();
}

bool ModelViewCharacterHeadRTT::capture(IModelViewWrapper* source, IRTTWrapper::CaptureCallback* callback)
{
    mCaptureCallback = callback;
    const bool result = setModelView(source);
    if (mModelViewWrapper)
        mModelViewWrapper->setVisible(false);
    // detach forgot the callback of an earlier capture; this one keeps its own.
    mCaptureCallback = callback;
    return result;
}

void ModelViewCharacterHeadRTT::updateCamera()
{
    if (!mModelViewWrapper || !mCamera)
        return;
    mModelViewWrapper->setVisible(true);
    setPortraitFieldOfView();
    mCamera->setNearClipDistance(0.1f);
    mCamera->setFarClipDistance(30.0f);
    Entity* entity = ownEntity();
    SkeletonInstance* skeleton = entity ? entity->getSkeleton() : nullptr;
    if (skeleton && skeleton->hasBone("Face_camera"))
    {
        skeleton->_updateTransforms();
        Bone* bone = skeleton->getBone("Face_camera");
        if (Node* parent = entity->getParentNode())
            if (SceneNode* node = mCamera->getParentSceneNode())
            {
                node->setPosition(parent->_getFullTransform() * bone->_getDerivedPosition());
                node->setOrientation(parent->_getDerivedOrientation() * bone->_getDerivedOrientation());
                keepModelInView(*entity);
            }
    }
    else
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] 模型" + (entity ? entity->getMesh()->getName() : mName.toString()) +
                                        "不存在head_camera骨点");
    }
    setAutoUpdate(true);
}
} // namespace Ogre
