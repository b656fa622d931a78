#include "engine/render/scene/SubMeshAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreMesh.h>
#include <OgreSubMesh.h>

namespace Ogre
{
namespace Ext
{
SubMeshAdapter* SubMeshAdapter::of(SubMesh* subMesh)
{
    if (!subMesh)
        return nullptr;
    return static_cast<SubMeshAdapter*>(
        AdapterTable::obtain(subMesh, subMesh->parent, [subMesh] { return new SubMeshAdapter(subMesh); }));
}

void SubMeshAdapter::createPropertySet()
{
    using A = SubMeshAdapter;
    RenderPropertySetBuilder<A> b("SubMesh", "OgreObject");
    b.value<NameProperty, TOgreName>(
        "MaterialName", "材质名称", [](A& a) { return RenderObjectAdapter::toName(a.getSubMesh().getMaterialName()); },
        [](A& a, const TOgreName& name) {
            SubMesh& subMesh = a.getSubMesh();
            subMesh.setMaterialName(RenderObjectAdapter::fromName(name),
                                    subMesh.parent ? subMesh.parent->getGroup() : RGN_DEFAULT);
        },
        0x4000);
    b.value<BoolProperty, bool>("UseSharedVertices", "共享顶点", [](A& a) { return a.getSubMesh().useSharedVertices; },
                                nullptr, Property::PF_OUTPUT);
    b.table("OperationType", "类型",
            {{"OT_POINT_LIST", 1},
             {"OT_LINE_LIST", 2},
             {"OT_LINE_STRIP", 3},
             {"OT_TRIANGLE_LIST", 4},
             {"OT_TRIANGLE_STRIP", 5},
             {"OT_TRIANGLE_FAN", 6}},
            [](A& a) { return std::int32_t(a.getSubMesh().operationType); }, nullptr, Property::PF_OUTPUT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
