#pragma once
#include "engine/render/scene/MovableObjectAdapter.h"

namespace Ogre
{
class BillboardSet;

namespace Ext
{
// The reflected form of a billboard set ("BillboardSet", under "MovableObject"). The
// render offset answers on the engine's billboard sets; OGRE's own keep 0.
class BillboardSetAdapter : public MovableObjectAdapter
{
    OGRE_DECLARE_CLASS(BillboardSetAdapter)

public:
    explicit BillboardSetAdapter(Ogre::BillboardSet* target);

    static BillboardSetAdapter* of(Ogre::BillboardSet* target);
    static void createPropertySet();

    Ogre::BillboardSet& getSet() const;
};
} // namespace Ext
} // namespace Ogre
