#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class MovableObject;

namespace Ext
{
// The reflected form of an OGRE movable object ("MovableObject").
class MovableObjectAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(MovableObjectAdapter)

public:
    explicit MovableObjectAdapter(MovableObject* target) : RenderObjectAdapter(target) {}

    // Made on first use (a frustum or camera gets its own kind); the engine's removal
    // calls drop it (AdapterTable::drop).
    static MovableObjectAdapter* of(MovableObject* target);
    static void createPropertySet();

    MovableObject& get() const { return *static_cast<MovableObject*>(mTarget); }
};
} // namespace Ext
} // namespace Ogre
