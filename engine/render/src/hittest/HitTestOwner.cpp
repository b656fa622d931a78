#include "engine/render/hittest/HitTestOwner.h"

#include <OgreMovableObject.h>
#include <OgreRenderable.h>

namespace Ogre
{
namespace HitTestOwner
{
namespace
{
OgreObject* ownerIn(const UserObjectBindings& bindings)
{
    OgreObject* const* owner = any_cast<OgreObject*>(&bindings.getUserAny(KEY));
    return owner ? *owner : nullptr;
}

bool hasIn(const UserObjectBindings& bindings)
{
    return any_cast<OgreObject*>(&bindings.getUserAny(KEY)) != nullptr;
}
} // namespace

void set(MovableObject& object, OgreObject* owner)
{
    object.getUserObjectBindings().setUserAny(KEY, Any(owner));
}

void set(Renderable& renderable, OgreObject* owner)
{
    renderable.getUserObjectBindings().setUserAny(KEY, Any(owner));
}

void clear(MovableObject& object)
{
    object.getUserObjectBindings().eraseUserAny(KEY);
}

void clear(Renderable& renderable)
{
    renderable.getUserObjectBindings().eraseUserAny(KEY);
}

OgreObject* get(const MovableObject& object)
{
    return ownerIn(object.getUserObjectBindings());
}

OgreObject* get(const Renderable& renderable)
{
    return ownerIn(renderable.getUserObjectBindings());
}

bool has(const MovableObject& object)
{
    return hasIn(object.getUserObjectBindings());
}

bool has(const Renderable& renderable)
{
    return hasIn(renderable.getUserObjectBindings());
}
} // namespace HitTestOwner
} // namespace Ogre
