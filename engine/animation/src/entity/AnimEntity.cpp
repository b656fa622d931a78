#include "engine/animation/entity/AnimEntity.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include "engine/animation/resource/AnimTreeResource.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/animation/tree/AnimNode.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/propfunc/AnimEntityUpdateValue.h"

#include <OgreController.h>
#include <OgreControllerManager.h>

namespace Ogre
{
AnimEntity::AnimEntity(const TOgreName& name) : OgreObject(name) {}

AnimEntity::~AnimEntity()
{
    setAutoUpdateAnimation(false);
    if (mLoaded && mSkeletonInstance)
        mSkeletonInstance->setTreeRoot(nullptr);
    if (AnimNode* root = getRoot())
        root->detach();
}

AnimNode* AnimEntity::getRoot() const
{
    return mTree ? mTree->getRoot() : nullptr;
}

IAnimNode* AnimEntity::getRootAnimNode()
{
    return getRoot();
}

bool AnimEntity::loadAnimTree(const TOgreName& treeName)
{
    if (mLoaded)
        return true;
    mValues = std::make_shared<AnyValueSet>();
    AnimTreeResourceManager* manager = AnimTreeResourceManager::getSingletonPtr();
    std::shared_ptr<AnimTreeResource> resource = manager ? manager->getTree(treeName) : nullptr;
    if (!resource)
    {
        engineLog(ENGINE_LOG_ERROR, "找不到节点树资源：" + treeName.toString());
        return false;
    }
    mTree = resource->clone();
    AnimNode* root = mTree ? mTree->findNode(TOgreName("Root")) : nullptr;
    if (!root)
    {
        engineLog(ENGINE_LOG_ERROR, "找不到节点树Root根节点：" + treeName.toString());
        return false;
    }
    mTree->setRoot(root);
    mLoaded = true;
    return true;
}

void AnimEntity::unloadAnimTree()
{
    if (!mLoaded)
        return;
    if (mSkeletonInstance)
        mSkeletonInstance->setTreeRoot(nullptr);
    mSkeletonInstance = nullptr;
    if (AnimNode* root = getRoot())
        root->detach();
    mTree.reset();
    mValues.reset();
    mLoaded = false;
}

void AnimEntity::setSkeletonInstance(Ext::SkeletonInstance* instance)
{
    mSkeletonInstance = instance;
    AnimNode* root = mLoaded ? getRoot() : nullptr;
    if (instance && root)
    {
        instance->setTreeRoot(root);
        root->attach(this);
    }
}

void AnimEntity::setAnimState(const std::shared_ptr<AnyValueSet>& values)
{
    if (values == mValues)
        return;
    AnimNode* root = mLoaded ? getRoot() : nullptr;
    if (root)
        root->detach();
    mValues = values;
    if (root)
        root->attach(this);
}

void AnimEntity::update(float timeStep)
{
    if (AnimNode* root = getRoot())
        root->update(timeStep * root->getSpeed(), 1.0f);
}

void AnimEntity::setAutoUpdateAnimation(bool on)
{
    ControllerManager* controllers = ControllerManager::getSingletonPtr();
    if (!on)
    {
        if (mController && controllers)
            controllers->destroyController(mController);
        mController = nullptr;
        return;
    }
    if (mController)
        return;
    if (!controllers)
    {
        engineLog(ENGINE_LOG_ERROR, "AnimEntity: no controller manager, the tree is not updated each frame");
        return;
    }
    ControllerValueRealPtr value(new AnimEntityUpdateValue(this, &mTimeScale));
    mController = controllers->createFrameTimePassthroughController(value);
}

void AnimEntity::copyTreeValues(const AnimEntity& source, AnimEntity& target)
{
    AnimNode* from = source.getRoot();
    AnimNode* to = target.getRoot();
    if (from && to)
        to->copyValuesRecursive(from);
}

void AnimEntity::registerProperties()
{
    using A = AnimEntity;
    Ext::RenderPropertySetBuilder<A> b("AnimEntity", "OgreObject");
    b.value<BoolProperty, bool>("AutoUpdateAnimation", "AutoUpdateAnimation",
                                [](A& a) { return a.isAutoUpdateAnimation(); },
                                [](A& a, const bool& on) { a.setAutoUpdateAnimation(on); });
    // The value set and the skeleton record are bound by the entity: shown, not parsed.
    b.reference("AnimState", "AnimState", [](A& a) -> OgreObject* { return a.getValueSet(); }, Property::PF_TRANSIENT);
    b.reference("SkeletonInstance", "SkeletonInstance", [](A& a) -> OgreObject* { return a.getSkeletonInstance(); },
                Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ogre
