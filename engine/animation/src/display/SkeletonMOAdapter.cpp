#include "engine/animation/display/SkeletonMOAdapter.h"

#include "engine/animation/display/SkeletonMO.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/render/material/MaterialAdapter.h"
#include "display/MovableAdapterOf.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreMaterial.h>

namespace Ogre
{
namespace Ext
{
SkeletonMOAdapter::SkeletonMOAdapter(SkeletonMO* display) : MovableObjectAdapter(display) {}

SkeletonMO& SkeletonMOAdapter::getDisplay() const
{
    return static_cast<SkeletonMO&>(get());
}

SkeletonMOAdapter* SkeletonMOAdapter::of(SkeletonMO* display)
{
    return movableAdapterOf<SkeletonMOAdapter>(display);
}

void SkeletonMOAdapter::createPropertySet()
{
    using A = SkeletonMOAdapter;
    RenderPropertySetBuilder<A> b("SkeletonMO", "MovableObject");
    b.value<BoolProperty, bool>("DisplayAnkle", "DisplayAnkle", [](A& a) { return a.getDisplay().getDisplayAnkle(); },
                                [](A& a, const bool& on) { a.getDisplay().setDisplayAnkle(on); });
    b.value<BoolProperty, bool>("DisplayAxis", "DisplayAxis", [](A& a) { return a.getDisplay().getDisplayAxis(); },
                                [](A& a, const bool& on) { a.getDisplay().setDisplayAxis(on); });
    b.value<BoolProperty, bool>("DisplayChild", "DisplayChild", [](A& a) { return a.getDisplay().getDisplayChild(); },
                                [](A& a, const bool& on) { a.getDisplay().setDisplayChild(on); });
    b.value<BoolProperty, bool>("FixSize", "FixSize", [](A& a) { return a.getDisplay().getFixSize(); },
                                [](A& a, const bool& on) { a.getDisplay().setFixSize(on); });
    // The materials are the bundled "Core/BoneAnkle" and "Core/BoneChild": shown, not stored.
    b.reference("AnkleMaterial", "AnkleMaterial",
                [](A& a) -> OgreObject* { return MaterialAdapter::of(a.getDisplay().getAnkleMaterial().get()); },
                Property::PF_TRANSIENT);
    b.reference("ChildMaterial", "ChildMaterial",
                [](A& a) -> OgreObject* { return MaterialAdapter::of(a.getDisplay().getChildMaterial().get()); },
                Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
