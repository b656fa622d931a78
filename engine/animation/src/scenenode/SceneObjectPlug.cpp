#include "engine/animation/scenenode/SceneObjectPlug.h"

#include "engine/animation/reflect/LightAdapter.h"
#include "engine/render/scene/EntityAdapter.h"

#include <OgreEntity.h>
#include <OgreLight.h>

namespace Ogre
{
namespace SceneObjectPlug
{
OgreObject* wrap(MovableObject* object)
{
    if (auto* entity = dynamic_cast<Entity*>(object))
        return Ext::EntityAdapter::of(entity);
    if (auto* light = dynamic_cast<Light*>(object))
        return Ext::LightAdapter::of(light);
    return Ext::MovableObjectAdapter::of(object);
}

MovableObject* movable(OgreObject* object)
{
    auto* adapter = Ext::MovableObjectAdapter::castFrom(object);
    return adapter ? &adapter->get() : nullptr;
}

Entity* entity(OgreObject* object)
{
    auto* adapter = Ext::EntityAdapter::castFrom(object);
    return adapter ? &adapter->getEntity() : nullptr;
}
} // namespace SceneObjectPlug
} // namespace Ogre
