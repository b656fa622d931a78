#include "engine/render/skeleton/SkeletonInstanceAdapter.h"

#include "engine/core/propcontainer/ObjectListProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/NodeAdapter.h"

#include <OgreBone.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>

namespace Ogre
{
namespace Ext
{
SkeletonInstanceAdapter::SkeletonInstanceAdapter(SkeletonInstance* instance, Skeleton* master)
    : SkeletonAdapter(instance)
    , mMaster(master)
{
}

SkeletonInstance& SkeletonInstanceAdapter::getInstance() const
{
    return static_cast<SkeletonInstance&>(getSkeleton());
}

SkeletonInstanceAdapter* SkeletonInstanceAdapter::of(SkeletonInstance* instance, Skeleton* master, const void* group)
{
    if (!instance)
        return nullptr;
    Skeleton* skeleton = instance;
    RenderObjectAdapter* known = AdapterTable::find(skeleton);
    if (known && !castFrom(known))
        AdapterTable::drop(skeleton);
    auto* adapter = static_cast<SkeletonInstanceAdapter*>(AdapterTable::obtain(
        skeleton, group, [instance, master] { return new SkeletonInstanceAdapter(instance, master); }));
    adapter->mMaster = master;
    adapter->refreshChildren();
    return adapter;
}

void SkeletonInstanceAdapter::refreshChildren()
{
    SkeletonAdapter::refreshChildren();
    // OGRE keeps its list of tag points private; they hang under the bones.
    mTagPoints.clear();
    for (Bone* bone : getSkeleton().getBones())
    {
        for (Node* child : bone->getChildren())
        {
            if (dynamic_cast<TagPoint*>(child))
                mTagPoints.push_back(NodeAdapter::of(child));
        }
    }
}

void SkeletonInstanceAdapter::createPropertySet()
{
    using A = SkeletonInstanceAdapter;
    using List = std::list<OgreObject*>;
    RenderPropertySetBuilder<A> b("SkeletonInstance", "Skeleton");
    b.reference("Skeleton", "Skeleton", [](A& a) -> OgreObject* { return SkeletonAdapter::of(a.getMaster()); },
                Property::PF_OUTPUT | Property::PF_TRANSIENT);
    b.add(new ObjectListProperty<List>(NodeAdapter::getStaticClassInfo(),
                                       NodePropertySetBuilder::offsetOf(&A::mTagPoints), sizeof(List),
                                       Property::PF_OUTPUT | Property::PF_TRANSIENT, TOgreName("TagPoints"),
                                       "TagPoints", TOgreName("SkeletonInstance"), nullptr));
    // The animation-tree nodes come with the animation system; until then none.
    b.reference("RootAnimNode", "RootAnimNode", [](A&) -> OgreObject* { return nullptr; }, Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
