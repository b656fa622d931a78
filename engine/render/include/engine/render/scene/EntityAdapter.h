#pragma once
#include "engine/render/scene/MovableObjectAdapter.h"

#include <vector>

namespace Ogre
{
class Entity;

namespace Ext
{
// The reflected form of an OGRE entity ("Entity", under "MovableObject"). Its
// sub-entities, skeleton instance, bones and animation states are filed under it;
// forget drops them all (the engine calls it before OGRE destroys the entity).
class EntityAdapter : public MovableObjectAdapter
{
    OGRE_DECLARE_CLASS(EntityAdapter)

public:
    // The property system's flag 32 of the helper and skeleton-display references.
    static constexpr std::uint32_t PF_FLAG_32 = 32;

    explicit EntityAdapter(Entity* entity);

    static EntityAdapter* of(Entity* entity);
    static void forget(Entity* entity);
    static void createPropertySet();

    // The entry is the object's name (the entity's), its mesh's name, then its
    // properties; the mesh is read before the entity is made (RenderObjectMakers).
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    Entity& getEntity() const;
    void refreshChildren();
    // Whether the first pass of a sub-entity's technique runs a vertex program (OGRE keeps
    // its own flag private).
    bool isVertexProgramInUse() const;

    std::vector<OgreObject*> mSubEntities;
    std::vector<OgreObject*> mLodEntities;
    // OGRE has no normalising switch of its own any more: kept for the files.
    bool mNormaliseNormals = false;
};
} // namespace Ext
} // namespace Ogre
