#include "engine/render/scene/MeshAdapter.h"

#include "engine/core/propcontainer/MapProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/SubMeshAdapter.h"

#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

namespace Ogre
{
namespace Ext
{
namespace
{
MeshPtr managed(Mesh* mesh)
{
    MeshManager* manager = MeshManager::getSingletonPtr();
    if (!manager)
        return MeshPtr();
    MeshPtr found = static_pointer_cast<Mesh>(manager->getByHandle(mesh->getHandle()));
    return found.get() == mesh ? found : MeshPtr();
}
} // namespace

MeshAdapter::MeshAdapter(Mesh* mesh) : RenderObjectAdapter(mesh), mWeak(managed(mesh))
{
}

MeshAdapter::~MeshAdapter() = default;

MeshAdapter* MeshAdapter::of(Mesh* mesh)
{
    if (!mesh)
        return nullptr;
    auto* adapter = static_cast<MeshAdapter*>(AdapterTable::find(mesh));
    if (adapter && adapter->mWeak.lock().get() != mesh)
    {
        AdapterTable::dropGroup(mesh);
        adapter = nullptr;
    }
    if (!adapter && !managed(mesh))
        return nullptr;
    adapter = static_cast<MeshAdapter*>(AdapterTable::obtain(mesh, mesh, [mesh] { return new MeshAdapter(mesh); }));
    adapter->refreshChildren();
    return adapter;
}

void MeshAdapter::refreshChildren()
{
    mSubMeshes.clear();
    for (SubMesh* subMesh : getMesh().getSubMeshes())
    {
        mSubMeshes.push_back(
            AdapterTable::obtain(subMesh, &getMesh(), [subMesh] { return new SubMeshAdapter(subMesh); }));
    }
    mSubMeshNames.clear();
    for (const auto& entry : getMesh().getSubMeshNameMap())
        mSubMeshNames[TOgreName(entry.first)] = static_cast<short>(entry.second);
}

void MeshAdapter::createPropertySet()
{
    using A = MeshAdapter;
    RenderPropertySetBuilder<A> b("Mesh", "Resource");
    // Outputs listed from the mesh; they are not written back.
    b.add(new ObjectVectorProperty<std::vector<OgreObject*>>(
        SubMeshAdapter::getStaticClassInfo(), NodePropertySetBuilder::offsetOf(&A::mSubMeshes),
        sizeof(std::vector<OgreObject*>), Property::PF_OUTPUT | Property::PF_TRANSIENT, TOgreName("SubMesh"),
        "SubMeshList", TOgreName("Mesh"), nullptr));
    b.value<NameProperty, TOgreName>(
        "SkeletonName", "骨骼名称",
        [](A& a) { return a.getMesh().getSkeletonName().empty() ? TOgreName() : TOgreName(a.getMesh().getSkeletonName()); },
        nullptr, Property::PF_OUTPUT);
    b.add(new MapProperty<std::map<TOgreName, short>>(
        new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
        new ShortProperty(0, sizeof(short), 0, TOgreName(), "", TOgreName()),
        NodePropertySetBuilder::offsetOf(&A::mSubMeshNames), sizeof(std::map<TOgreName, short>), Property::PF_OUTPUT,
        TOgreName("SubMeshName"), "子模型名称列表", TOgreName("Mesh"), nullptr));
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
