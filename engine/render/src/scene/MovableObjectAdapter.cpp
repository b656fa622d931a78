#include "engine/render/scene/MovableObjectAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/particle/BillboardSetAdapter.h"
#include "engine/render/particle/ParticleSystemAdapter.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/CameraAdapter.h"
#include "engine/render/scene/FrustumAdapter.h"
#include "engine/render/scene/NodeAdapter.h"

#include <OgreBillboardSet.h>
#include <OgreParticleSystem.h>
#include <OgreCamera.h>
#include <OgreFrustum.h>
#include <OgreMovableObject.h>
#include <OgreNode.h>

namespace Ogre
{
namespace Ext
{
MovableObjectAdapter* MovableObjectAdapter::of(MovableObject* object)
{
    if (!object)
        return nullptr;
    // An object made where one of another kind was (OGRE gives no destruction hook for
    // every kind) gets an adapter of its own kind.
    RenderObjectAdapter* known = AdapterTable::find(object);
    const bool isFrustum = dynamic_cast<Frustum*>(object) != nullptr;
    const bool isCamera = dynamic_cast<Camera*>(object) != nullptr;
    if (known && (isFrustum != (FrustumAdapter::castFrom(known) != nullptr) ||
                  isCamera != (CameraAdapter::castFrom(known) != nullptr)))
        AdapterTable::drop(object);
    if (isFrustum)
        return FrustumAdapter::of(static_cast<Frustum*>(object));
    if (auto* set = dynamic_cast<BillboardSet*>(object))
        return BillboardSetAdapter::of(set);
    if (auto* system = dynamic_cast<ParticleSystem*>(object))
        return ParticleSystemAdapter::of(system);
    return static_cast<MovableObjectAdapter*>(
        AdapterTable::obtain(object, nullptr, [object] { return new MovableObjectAdapter(object); }));
}

void MovableObjectAdapter::createPropertySet()
{
    using A = MovableObjectAdapter;
    RenderPropertySetBuilder<A> b("MovableObject", "OgreObject");
    b.value<BoolProperty, bool>("Visible", "对象是否可见", [](A& a) { return a.get().getVisible(); },
                                [](A& a, const bool& v) { a.get().setVisible(v); });
    b.value<RealProperty, float>("RenderingDistance", "可视距离", [](A& a) { return a.get().getRenderingDistance(); },
                                 [](A& a, const float& v) { a.get().setRenderingDistance(v); });
    // OGRE names a movable object when it makes it.
    b.value<NameProperty, TOgreName>("name", "名字", [](A& a) { return TOgreName(a.get().getName()); }, nullptr);
    b.value<BoolProperty, bool>("CastShadow", "投射阴影", [](A& a) { return a.get().getCastShadows(); },
                                [](A& a, const bool& v) { a.get().setCastShadows(v); });
    // The parent node is a reference: never saved as an owned object.
    b.reference("parent", "父节点", [](A& a) -> OgreObject* { return NodeAdapter::of(a.get().getParentNode()); },
                Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
