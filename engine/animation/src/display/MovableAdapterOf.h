#pragma once
#include "engine/render/reflect/AdapterTable.h"

#include <OgreMovableObject.h>

namespace Ogre
{
namespace Ext
{
// The adapter of kind A for one of the engine's movable objects, made on first use; a
// plain movable-object adapter made first gives way to this kind.
template <class A, class T>
A* movableAdapterOf(T* object)
{
    if (!object)
        return nullptr;
    MovableObject* movable = object;
    RenderObjectAdapter* known = AdapterTable::find(movable);
    if (known && !A::castFrom(known))
        AdapterTable::drop(movable);
    return static_cast<A*>(AdapterTable::obtain(movable, nullptr, [object] { return new A(object); }));
}
} // namespace Ext
} // namespace Ogre
