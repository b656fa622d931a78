#pragma once
#include <OgrePrerequisites.h>

namespace Ogre
{
namespace Ext
{
// OGRE 1.12 keeps Entity::reevaluateVertexProcessing protected, so the engine checks an
// entity where it creates it or changes its materials: a skinned entity left to software
// skinning is noted in the log with the most bones one of its sub-meshes blends.
// OGRE's evaluation also counts hidden sub-entities' materials.
class EntitySkinningNotice
{
public:
    // True when the notice was written.
    static bool check(Entity& entity);
    // The largest blend-index table over the mesh's sub-meshes.
    static std::size_t maxBlendBones(const Mesh& mesh);
};
} // namespace Ext
} // namespace Ogre
