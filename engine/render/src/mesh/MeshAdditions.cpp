#include "engine/render/mesh/MeshAdditions.h"

#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <mutex>
#include <unordered_map>

namespace Ogre
{
namespace Ext
{
namespace
{
struct Entry
{
    ResourceHandle handle = 0;
    std::shared_ptr<MeshAdditions> record;
};

// Drops a mesh's record when OGRE unloads the mesh (its destructor unloads too).
class UnloadListener : public Resource::Listener
{
public:
    void unloadingComplete(Resource* resource) override { MeshAdditions::drop(static_cast<const Mesh&>(*resource)); }
};

struct Table
{
    std::mutex lock;
    // Keyed by the mesh; the handle tells a new mesh at a reused address apart.
    std::unordered_map<const Mesh*, Entry> entries;
    UnloadListener listener;
};

Table& table()
{
    static Table* t = new Table; // outlives meshes destroyed at exit
    return *t;
}
} // namespace

MeshAdditions& MeshAdditions::of(const Mesh& mesh)
{
    Table& t = table();
    bool added = false;
    MeshAdditions* record;
    {
        std::lock_guard<std::mutex> guard(t.lock);
        Entry& entry = t.entries[&mesh];
        if (!entry.record || entry.handle != mesh.getHandle())
        {
            entry.record = std::make_shared<MeshAdditions>();
            entry.handle = mesh.getHandle();
            added = true;
        }
        record = entry.record.get();
    }
    if (added)
    {
        Mesh& listened = const_cast<Mesh&>(mesh);
        listened.removeListener(&t.listener);
        listened.addListener(&t.listener);
    }
    return *record;
}

std::shared_ptr<MeshAdditions> MeshAdditions::find(const Mesh& mesh)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.entries.find(&mesh);
    if (it == t.entries.end() || it->second.handle != mesh.getHandle())
        return nullptr;
    return it->second.record;
}

void MeshAdditions::drop(const Mesh& mesh)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.entries.erase(&mesh);
}

std::size_t MeshAdditions::recordCount()
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.entries.size();
}

MeshAdditions::SubMeshAdditions& MeshAdditions::subMesh(std::size_t index)
{
    while (mSubMeshes.size() <= index)
        mSubMeshes.push_back(std::make_unique<SubMeshAdditions>());
    return *mSubMeshes[index];
}

const MeshAdditions::SubMeshAdditions* MeshAdditions::findSubMesh(std::size_t index) const
{
    return index < mSubMeshes.size() ? mSubMeshes[index].get() : nullptr;
}

void MeshAdditions::clear()
{
    mVertexBoneAssignments.clear();
    mSubMeshes.clear();
}

void MeshAdditions::compileBoneAssignments(Mesh& mesh)
{
    MeshAdditions& record = of(mesh);
    record.mVertexBoneAssignments._compileBoneAssignments(mesh.getName(), mesh.sharedVertexData);
    mesh.sharedBlendIndexToBoneIndexMap = record.mVertexBoneAssignments.mBlendIndexToBoneIndexMap;
    for (unsigned short i = 0; i < mesh.getNumSubMeshes(); ++i)
    {
        SubMesh* sub = mesh.getSubMesh(i);
        VertexBoneAssignments& holder = record.subMesh(i).mVertexBoneAssignments;
        holder._compileBoneAssignments(mesh.getName(), sub->useSharedVertices ? nullptr : sub->vertexData);
        sub->blendIndexToBoneIndexMap = holder.mBlendIndexToBoneIndexMap;
    }
}
} // namespace Ext
} // namespace Ogre
