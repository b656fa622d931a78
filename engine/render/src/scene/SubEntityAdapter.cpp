#include "engine/render/scene/SubEntityAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>

namespace Ogre
{
namespace Ext
{
SubEntityAdapter* SubEntityAdapter::of(SubEntity* subEntity, const void* group)
{
    if (!subEntity)
        return nullptr;
    return static_cast<SubEntityAdapter*>(
        AdapterTable::obtain(subEntity, group, [subEntity] { return new SubEntityAdapter(subEntity); }));
}

std::string SubEntityAdapter::getName() const
{
    Entity* parent = get().getParent();
    const MeshPtr& mesh = parent->getMesh();
    for (const auto& entry : mesh->getSubMeshNameMap())
    {
        if (entry.second < mesh->getNumSubMeshes() && mesh->getSubMesh(entry.second) == get().getSubMesh())
            return entry.first;
    }
    return std::string();
}

void SubEntityAdapter::createPropertySet()
{
    using A = SubEntityAdapter;
    RenderPropertySetBuilder<A> b("SubEntity", "OgreObject");
    b.value<NameProperty, TOgreName>("Name", "Name", [](A& a) { return toName(a.getName()); }, nullptr,
                                     Property::PF_OUTPUT);
    b.value<BoolProperty, bool>("Visible", "Visible", [](A& a) { return a.get().isVisible(); },
                                [](A& a, const bool& v) { a.get().setVisible(v); });
    b.value<NameProperty, TOgreName>("MaterialName", "MaterialName",
                                     [](A& a) { return toName(a.get().getMaterialName()); },
                                     [](A& a, const TOgreName& v) { a.get().setMaterialName(fromName(v)); });
    // OGRE keeps the index private; the technique it picked carries it.
    b.value<ShortProperty, short>("MaterialLodIndex", "MaterialLodIndex",
                                  [](A& a) -> short {
                                      Technique* technique = a.get().getMaterial() ? a.get().getTechnique() : nullptr;
                                      return technique ? static_cast<short>(technique->getLodIndex()) : 0;
                                  },
                                  nullptr, Property::PF_OUTPUT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
