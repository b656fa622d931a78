#pragma once
#include <OgreStaticGeometry.h>

#include <set>
#include <string>
#include <vector>

namespace Ogre
{
namespace Ext
{
// OGRE's static geometry with the engine's material fallback: a sub-mesh whose material
// does not exist is queued with "Core/mat_not_found" (OGRE's entity has already put
// "BaseWhite" in its place) and one error line names the material: the one OGRE kept, else
// the one the mesh's file gave (its side record), else "<mesh>#<sub-mesh index>". Keeps
// what it queued for the performance report.
class StaticGeometry : public Ogre::StaticGeometry
{
public:
    static const char* const FALLBACK_MATERIAL; // "Core/mat_not_found"

    struct QueuedMesh
    {
        std::string meshName;
        std::string materialName;
        Vector3 position;
    };

    StaticGeometry(Ogre::SceneManager* owner, const String& name);
    ~StaticGeometry() override;

    void addEntity(Entity* ent, const Vector3& position, const Quaternion& orientation = Quaternion::IDENTITY,
                   const Vector3& scale = Vector3::UNIT_SCALE) override;
    void reset() override;

    const std::vector<QueuedMesh>& getQueuedMeshes() const { return mQueuedMeshes; }
    static String wantedMaterial(const Mesh& mesh, const SubMesh& subMesh);

private:
    std::vector<QueuedMesh> mQueuedMeshes;
    std::set<std::string> mReportedMaterials;
};
} // namespace Ext
} // namespace Ogre
