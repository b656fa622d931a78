#include "engine/scene2d/instance/ThreeDObjectInstanceKinds.h"

#include "engine/core/log/EngineLog.h"
#include "engine/scene2d/resource/EffectObjectResource.h"
#include "engine/scene2d/resource/MeshObjectResource.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<std::uint32_t> s_meshCounter{0};
std::atomic<std::uint32_t> s_effectCounter{0};
const std::uint32_t QUERY_FLAGS = 0x20000;
} // namespace

MeshObjectInstance::~MeshObjectInstance()
{
    uninitialise();
}

bool MeshObjectInstance::initialise()
{
    if (mInitialised)
        return true;
    auto* resource = static_cast<MeshObjectResource*>(acquireResource("MeshObjectInstance"));
    SceneManager* manager = mScene ? mScene->getSceneManager() : nullptr;
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] mesh instance \"" + mName.toString() + "\" has no scene manager");
        return false;
    }
    const std::string name = "MeshObjectInstance_" + std::to_string(s_meshCounter++);
    mEntity = manager->createEntity(name, resource->getMeshName().toString());
    mEntity->setQueryFlags(QUERY_FLAGS);
    mEntity->getUserObjectBindings().setUserAny(Any(mUserValue));
    createSprite(TOgreName(name), mEntity);
    const String animation = resource->getDefaultAnimation().toString();
    if (!animation.empty() && mEntity->getAllAnimationStates() && mEntity->getAllAnimationStates()->hasAnimationState(animation))
    {
        mAnimationState = mEntity->getAnimationState(animation);
        mAnimationState->setEnabled(true);
        mAnimationState->setLoop(true);
        Root::getSingleton().addFrameListener(this);
    }
    mScene->addStandAnimation(mEntity);
    mInitialised = true;
    return true;
}

void MeshObjectInstance::uninitialise()
{
    if (!mInitialised)
        return;
    mScene->removeStandAnimation(mEntity);
    destroySprite();
    mEntity->_getManager()->destroyEntity(mEntity);
    mEntity = nullptr;
    if (mAnimationState)
    {
        Root::getSingleton().removeFrameListener(this);
        mAnimationState = nullptr;
    }
    releaseResource();
    mInitialised = false;
}

bool MeshObjectInstance::frameStarted(const FrameEvent& event)
{
    if (mAnimationState)
        mAnimationState->addTime(event.timeSinceLastFrame);
    return true;
}

EffectObjectInstance::~EffectObjectInstance()
{
    uninitialise();
}

bool EffectObjectInstance::initialise()
{
    if (mInitialised)
        return true;
    auto* resource = static_cast<EffectObjectResource*>(acquireResource("EffectObjectInstance"));
    ++s_effectCounter;
    // Until the effect library is there the resource holds no definition and nothing
    // is drawn; the instance still counts as initialised so the layer keeps it.
    if (!resource->getEffectDefine())
        engineLog(ENGINE_LOG_NORMAL, "[2D] effect instance \"" + mName.toString() + "\": no effect definition for \"" +
                                         mResourceName.toString() + "\", nothing drawn");
    mInitialised = true;
    return true;
}

void EffectObjectInstance::uninitialise()
{
    if (!mInitialised)
        return;
    destroySprite();
    releaseResource();
    mInitialised = false;
}
} // namespace Ogre
