#include "engine/animation/tree/AnimNodeRefResource.h"

#include "engine/animation/resource/AnimTreeResource.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/NameProperty.h"

namespace Ogre
{
AnimNodeRefResource::AnimNodeRefResource(const TOgreName& name) : AnimNode(name) {}

AnimNodeRefResource::~AnimNodeRefResource()
{
    if (mRefRoot)
    {
        mRefRoot->detach();
        mRefRoot->setParent(nullptr);
    }
}

bool AnimNodeRefResource::refersBack(const TOgreName& treeName) const
{
    // Each embedding node up the chain of copies names the tree it embeds.
    for (const AnimNode* up = this; up; up = up->getParent())
    {
        const AnimNodeRefResource* ref = castFrom(up);
        if (ref && ref != this && ref->mRefName == treeName)
            return true;
    }
    return false;
}

void AnimNodeRefResource::attach(AnimEntity* owner)
{
    AnimNode::attach(owner);
    AnimTreeResourceManager* manager = AnimTreeResourceManager::getSingletonPtr();
    std::shared_ptr<AnimTreeResource> resource = manager ? manager->getTree(mRefName) : nullptr;
    if (!resource)
        return;
    // An embedded tree that leads back to itself would copy without end.
    if (refersBack(mRefName))
    {
        engineLog(ENGINE_LOG_ERROR, "节点树引用自身：" + mRefName.toString());
        return;
    }
    if (mRefRoot)
    {
        mRefRoot->detach();
        mRefRoot->setParent(nullptr);
    }
    mRefTree = resource->clone();
    mRefRoot = mRefTree ? mRefTree->getRoot() : nullptr;
    if (mRefRoot)
    {
        // The copy's root hangs below this node for its ancestors' walks only.
        mRefRoot->setParent(this);
        mRefRoot->attach(owner);
    }
}

void AnimNodeRefResource::detach()
{
    AnimNode::detach();
    if (mRefRoot)
        mRefRoot->detach();
}

void AnimNodeRefResource::update(float timeStep, float weight)
{
    if (mRefRoot)
        mRefRoot->update(mRefRoot->getSpeed() * timeStep, weight);
    AnimNode::update(timeStep, weight);
}

void AnimNodeRefResource::getBontAtomList(BoneAtomList& atoms, float weight)
{
    const float x = mWeight * weight;
    if (x >= MIN_WEIGHT && mRefRoot)
        mRefRoot->getBontAtomList(atoms, x);
}

void AnimNodeRefResource::play()
{
    if (mRefRoot)
        mRefRoot->play();
}

void AnimNodeRefResource::resume()
{
    if (mRefRoot)
        mRefRoot->resume();
}

void AnimNodeRefResource::stop()
{
    if (mRefRoot)
        mRefRoot->stop();
}

void AnimNodeRefResource::onAnimEnd(AnimNode* source)
{
    if (source && source == mRefRoot && mParent)
        mParent->onAnimEnd(this);
}

void AnimNodeRefResource::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("AnimNode"));
    builder.add<NameProperty>(&AnimNodeRefResource::mRefName, "RefResourceName", "被引用的动画节点树资源名");
    builder.registerSet();
}
} // namespace Ogre
