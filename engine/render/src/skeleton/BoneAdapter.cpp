#include "engine/render/skeleton/BoneAdapter.h"

#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
namespace Ext
{
BoneAdapter::BoneAdapter(Bone* bone) : NodeAdapter(bone)
{
}

BoneAdapter* BoneAdapter::of(Bone* bone, const void* group)
{
    if (!bone)
        return nullptr;
    Node* node = bone;
    RenderObjectAdapter* known = AdapterTable::find(node);
    if (known && !castFrom(known))
        AdapterTable::drop(node);
    auto* adapter =
        static_cast<BoneAdapter*>(AdapterTable::obtain(node, group, [bone] { return new BoneAdapter(bone); }));
    adapter->refreshChildren();
    return adapter;
}

void BoneAdapter::createPropertySet()
{
    using A = BoneAdapter;
    RenderPropertySetBuilder<A> b("Bone", "Node");
    // OGRE computes the binding pose from the bones: it reads, it is not written.
    b.value<Vector3Property, Vector3>("BindDerivedInverseScale", "BindDerivedInverseScale",
                                      [](A& a) { return a.getBone()._getBindingPoseInverseScale(); }, nullptr);
    b.value<QuaternionProperty, Quaternion>("BindDerivedInverseOrientation", "BindDerivedInverseOrientation",
                                            [](A& a) { return a.getBone()._getBindingPoseInverseOrientation(); },
                                            nullptr);
    b.value<Vector3Property, Vector3>("BindDerivedInversePosition", "BindDerivedInversePosition",
                                      [](A& a) { return a.getBone()._getBindingPoseInversePosition(); }, nullptr);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
