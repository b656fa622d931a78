#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <string>
#include <vector>

namespace Ogre
{
// What an entity shows at one moment: its mesh (held, not copied: OGRE would free shared
// sub-meshes twice) and each sub-entity's name and current material.
class RuntimeMesh
{
public:
    struct SubEntityRecord
    {
        std::string name;
        MaterialPtr material;
    };

    explicit RuntimeMesh(Entity* entity);

    const std::string& getName() const { return mName; }
    const MeshPtr& getMesh() const { return mMesh; }
    const std::vector<SubEntityRecord>& getSubEntities() const { return mSubEntities; }

private:
    std::string mName;
    MeshPtr mMesh;
    std::vector<SubEntityRecord> mSubEntities;
};
} // namespace Ogre
