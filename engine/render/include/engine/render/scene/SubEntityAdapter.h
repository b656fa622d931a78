#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class SubEntity;

namespace Ext
{
// The reflected form of an OGRE sub-entity ("SubEntity"), filed under its entity.
class SubEntityAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(SubEntityAdapter)

public:
    explicit SubEntityAdapter(SubEntity* subEntity) : RenderObjectAdapter(subEntity) {}

    static SubEntityAdapter* of(SubEntity* subEntity, const void* group);
    static void createPropertySet();

    SubEntity& get() const { return *static_cast<SubEntity*>(mTarget); }
    // The sub-mesh's name in its mesh (OGRE's sub-entities have none of their own).
    std::string getName() const;
};
} // namespace Ext
} // namespace Ogre
