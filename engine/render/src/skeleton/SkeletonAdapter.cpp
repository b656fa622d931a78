#include "engine/render/skeleton/SkeletonAdapter.h"

#include "engine/core/propcontainer/ObjectMapProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/skeleton/AnimationAdapter.h"
#include "engine/render/skeleton/BoneAdapter.h"
#include "engine/render/skeleton/SkeletonInstanceAdapter.h"

#include <OgreBone.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>

namespace Ogre
{
namespace Ext
{
SkeletonAdapter* SkeletonAdapter::of(Skeleton* skeleton)
{
    if (!skeleton)
        return nullptr;
    // An instance was made where a skeleton was, or the other way round.
    RenderObjectAdapter* known = AdapterTable::find(skeleton);
    const bool isInstance = dynamic_cast<SkeletonInstance*>(skeleton) != nullptr;
    if (known && isInstance != (SkeletonInstanceAdapter::castFrom(known) != nullptr))
        forget(skeleton);
    if (isInstance)
    {
        auto* adapter = static_cast<SkeletonAdapter*>(AdapterTable::find(skeleton));
        if (adapter)
            adapter->refreshChildren();
        return adapter;
    }
    auto* adapter = static_cast<SkeletonAdapter*>(
        AdapterTable::obtain(skeleton, skeleton, [skeleton] { return new SkeletonAdapter(skeleton); }));
    adapter->refreshChildren();
    return adapter;
}

void SkeletonAdapter::forget(Skeleton* skeleton)
{
    AdapterTable::dropGroup(skeleton);
}

void SkeletonAdapter::refreshChildren()
{
    Skeleton& skeleton = getSkeleton();
    mBones.clear();
    for (Bone* bone : skeleton.getBones())
        mBones.push_back(BoneAdapter::of(bone, &skeleton));
    mRootBones.clear();
    for (Bone* bone : skeleton.getRootBones())
        mRootBones.push_back(BoneAdapter::of(bone, &skeleton));
    mAnimations.clear();
    for (unsigned short i = 0; i < skeleton.getNumAnimations(); ++i)
    {
        Animation* animation = skeleton.getAnimation(i);
        mAnimations[TOgreName(animation->getName())] = AnimationAdapter::of(animation, &skeleton);
    }
}

void SkeletonAdapter::createPropertySet()
{
    using A = SkeletonAdapter;
    using List = std::vector<OgreObject*>;
    using Map = std::map<TOgreName, OgreObject*>;
    RenderPropertySetBuilder<A> b("Skeleton", "Resource");
    // Bones and animations are the skeleton's: listed, never saved as owned objects.
    const std::uint32_t listed = Property::PF_OUTPUT | Property::PF_TRANSIENT;
    b.add(new ObjectVectorProperty<List>(BoneAdapter::getStaticClassInfo(), NodePropertySetBuilder::offsetOf(&A::mBones),
                                         sizeof(List), listed, TOgreName("BoneList"), "BoneList", TOgreName("Skeleton"),
                                         nullptr));
    b.add(new ObjectVectorProperty<List>(BoneAdapter::getStaticClassInfo(),
                                         NodePropertySetBuilder::offsetOf(&A::mRootBones), sizeof(List), listed,
                                         TOgreName("RootBones"), "RootBones", TOgreName("Skeleton"), nullptr));
    b.add(new ObjectMapProperty<Map>(AnimationAdapter::getStaticClassInfo(),
                                     new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
                                     NodePropertySetBuilder::offsetOf(&A::mAnimations), sizeof(Map), listed,
                                     TOgreName("Animations"), "Animations", TOgreName("Skeleton"), nullptr));
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
