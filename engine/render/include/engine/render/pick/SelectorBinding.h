#pragma once
// The selector pointers that picking reads back, kept in OGRE's UserObjectBindings under
// a key of their own: the default user value stays its owner's (the model view's).
// A movable object carries one for the whole object; a sub-entity or a batch renderable
// may carry its own, which wins over its entity's.
#include <OgreAny.h>
#include <OgreMovableObject.h>
#include <OgreRenderable.h>
#include <OgreUserObjectBindings.h>

namespace Ogre
{
namespace Ext
{
inline const String& selectorBindingKey()
{
    static const String key("KorvSelector");
    return key;
}

inline const void* getSelector(const UserObjectBindings& bindings)
{
    const Any& value = bindings.getUserAny(selectorBindingKey());
    const void* const* selector = any_cast<const void*>(&value);
    return selector ? *selector : nullptr;
}

// Null erases the binding.
inline void setSelector(UserObjectBindings& bindings, const void* selector)
{
    if (selector)
        bindings.setUserAny(selectorBindingKey(), Any(selector));
    else
        bindings.eraseUserAny(selectorBindingKey());
}

inline const void* getSelectorObject(const MovableObject& object)
{
    return getSelector(object.getUserObjectBindings());
}

inline void setSelectorObject(MovableObject& object, const void* selector)
{
    setSelector(object.getUserObjectBindings(), selector);
}

// What a hit on the renderable reports: its own selector, else its object's.
inline const void* getRenderableSelector(const Renderable& renderable, const MovableObject* owner)
{
    if (const void* own = getSelector(renderable.getUserObjectBindings()))
        return own;
    return owner ? getSelectorObject(*owner) : nullptr;
}
} // namespace Ext
} // namespace Ogre
