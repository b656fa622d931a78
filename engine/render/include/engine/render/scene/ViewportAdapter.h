#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class Viewport;

namespace Ext
{
// The reflected form of an OGRE viewport ("Viewport").
class ViewportAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(ViewportAdapter)

public:
    explicit ViewportAdapter(Viewport* target) : RenderObjectAdapter(target) {}

    // Made on first use; the engine's removal calls drop it (AdapterTable::drop).
    static ViewportAdapter* of(Viewport* target);
    static void createPropertySet();

    Viewport& get() const { return *static_cast<Viewport*>(mTarget); }
};
} // namespace Ext
} // namespace Ogre
