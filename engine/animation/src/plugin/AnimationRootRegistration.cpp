#include "engine/animation/plugin/AnimationRootRegistration.h"

#include "engine/animation/display/SceneNodeMovableObject.h"
#include "engine/animation/display/SkeletonMO.h"
#include "engine/animation/display/SkeletonMOAdapter.h"
#include "engine/animation/display/SceneNodeMovableObjectAdapter.h"
#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/animation/helper/ColorBlending.h"
#include "engine/animation/helper/EntityHelper.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/skeleton/SkeletonSerializer.h"
#include "engine/animation/reflect/LightAdapter.h"
#include "engine/animation/tree/AnimNode.h"
#include "engine/render/root/MovableObjectFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreRoot.h>

#include <memory>

namespace Ogre
{
namespace Ext
{
namespace
{
std::unique_ptr<SceneNodeMovableObjectFactory>& proxyFactory()
{
    static std::unique_ptr<SceneNodeMovableObjectFactory> factory;
    return factory;
}

std::unique_ptr<SkeletonMOFactory>& skeletonFactory()
{
    static std::unique_ptr<SkeletonMOFactory> factory;
    return factory;
}

std::unique_ptr<TObjectFactory<ColorBlending>>& blendingFactory()
{
    static std::unique_ptr<TObjectFactory<ColorBlending>> factory;
    return factory;
}
} // namespace

void startAnimationRootRegistration()
{
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr(); root && !proxyFactory())
    {
        proxyFactory().reset(new SceneNodeMovableObjectFactory);
        root->addMovableObjectFactory(proxyFactory().get());
    }
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr(); root && !skeletonFactory())
    {
        skeletonFactory().reset(new SkeletonMOFactory);
        root->addMovableObjectFactory(skeletonFactory().get());
    }
    if (!blendingFactory())
    {
        blendingFactory().reset(new TObjectFactory<ColorBlending>);
        OgreObject::registerOgreFactory(ColorBlending::getStaticClassInfo(), blendingFactory().get());
    }
    MovableObjectFactory::setAdapterMaker("Light", LightAdapter::make);
    SkeletonSerializer::registerLoadingConversion();
    if (!AnimTreeResourceManager::getSingletonPtr())
        new AnimTreeResourceManager;
    AnimNode::registerProperties();
    if (PropertySystem::getSingletonPtr())
    {
        ColorBlending::registerProperties();
        EntityHelper::registerProperties();
        SkeletonMOAdapter::createPropertySet();
        SceneNodeMovableObjectAdapter::createPropertySet();
    }
    if (PropertySystem::getSingletonPtr())
    {
        AnyValueSet::registerProperties();
        AnimEntity::registerProperties();
    }
}

void stopAnimationRootRegistration()
{
    if (proxyFactory())
    {
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->removeMovableObjectFactory(proxyFactory().get());
        proxyFactory().reset();
    }
    if (skeletonFactory())
    {
        if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
            root->removeMovableObjectFactory(skeletonFactory().get());
        skeletonFactory().reset();
    }
    if (blendingFactory())
    {
        OgreObject::unregisterOgreFactory(ColorBlending::getStaticClassInfo());
        blendingFactory().reset();
    }
    EntityHelper::unregisterProperties();
    MovableObjectFactory::setAdapterMaker("Light", nullptr);
    SkeletonSerializer::unregisterLoadingConversion();
    delete AnimTreeResourceManager::getSingletonPtr();
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
    {
        system->unregisterPropertySet(TOgreName("AnyValueSet"));
        system->unregisterPropertySet(TOgreName("AnimEntity"));
        system->unregisterPropertySet(TOgreName("SkeletonMO"));
        system->unregisterPropertySet(TOgreName("SceneNodeMovableObject"));
        system->unregisterPropertySet(TOgreName("AnimNode"));
    }
}
} // namespace Ext
} // namespace Ogre
