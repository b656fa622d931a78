#pragma once
#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ogre
{
// One mesh's sub-meshes, each with its own material and visibility, as a body
// composition sees them; textures go into private "_copy" materials.
class SubMeshInstances
{
public:
    struct SubMeshInstance
    {
        SubMesh* subMesh = nullptr;
        MaterialPtr material;
        bool visible = true;
        const void* selectorResult = nullptr;
    };

    // One record per sub-mesh; a missing material is "BaseWhite". The record count.
    std::size_t build(const MeshPtr& mesh);
    // Null, with a log line, when absent.
    SubMeshInstance* getSubEntity(std::size_t index);
    SubMeshInstance* getSubEntity(const std::string& name);
    void setAllVisible(bool visible);
    bool setSubEntityTexture(std::size_t index, const std::string& texture, bool alphaTest, int passIndex,
                             int unitIndex);
    bool setSubEntityTexture(const std::string& name, const std::string& texture, bool alphaTest, int passIndex,
                             int unitIndex);

    std::vector<SubMeshInstance>& records() { return mRecords; }
    const MeshPtr& getMesh() const { return mMesh; }

private:
    bool applyTexture(SubMeshInstance& record, const std::string& subEntityName, const std::string& texture,
                      bool alphaTest, int passIndex, int unitIndex);

    MeshPtr mMesh;
    std::vector<SubMeshInstance> mRecords;
    std::map<std::string, MaterialPtr> mCopies;
};
} // namespace Ogre
