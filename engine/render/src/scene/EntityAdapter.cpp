#include "engine/render/scene/EntityAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/SubEntityAdapter.h"
#include "engine/render/skeleton/AnimationStateSetAdapter.h"
#include "engine/render/skeleton/SkeletonInstanceAdapter.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

namespace Ogre
{
namespace Ext
{
EntityAdapter::EntityAdapter(Entity* entity) : MovableObjectAdapter(entity)
{
}

Entity& EntityAdapter::getEntity() const
{
    return static_cast<Entity&>(get());
}

EntityAdapter* EntityAdapter::of(Entity* entity)
{
    if (!entity)
        return nullptr;
    MovableObject* object = entity;
    RenderObjectAdapter* known = AdapterTable::find(object);
    if (known && !castFrom(known))
        forget(entity);
    auto* adapter = static_cast<EntityAdapter*>(
        AdapterTable::obtain(object, object, [entity] { return new EntityAdapter(entity); }));
    adapter->refreshChildren();
    return adapter;
}

void EntityAdapter::forget(Entity* entity)
{
    if (!entity)
        return;
    if (AnimationStateSet* states = entity->getAllAnimationStates())
        AnimationStateSetAdapter::forget(states);
    // The instance's bones are filed under the instance.
    if (entity->hasSkeleton())
        SkeletonAdapter::forget(entity->getSkeleton());
    AdapterTable::dropGroup(static_cast<MovableObject*>(entity));
}

void EntityAdapter::refreshChildren()
{
    Entity& entity = getEntity();
    const void* group = &get();
    mSubEntities.clear();
    for (SubEntity* subEntity : entity.getSubEntities())
        mSubEntities.push_back(SubEntityAdapter::of(subEntity, group));
    mLodEntities.clear();
    for (size_t i = 0; i < entity.getNumManualLodLevels(); ++i)
        mLodEntities.push_back(EntityAdapter::of(entity.getManualLodLevel(i)));
}

bool EntityAdapter::isVertexProgramInUse() const
{
    for (SubEntity* subEntity : getEntity().getSubEntities())
    {
        Technique* technique = subEntity->getMaterial() ? subEntity->getTechnique() : nullptr;
        if (technique && technique->getNumPasses() && technique->getPass(0)->hasVertexProgram())
            return true;
    }
    return false;
}

bool EntityAdapter::save(Stream& stream)
{
    mName = toName(getEntity().getName());
    if (!MovableObjectAdapter::save(stream))
        return false;
    const std::string mesh = getEntity().getMesh() ? getEntity().getMesh()->getName() : std::string();
    stream.getSerialiser().write(&mesh);
    saveProperties(stream.getSerialiser());
    return true;
}

bool EntityAdapter::load(Stream& stream, Linker* linker)
{
    if (!MovableObjectAdapter::load(stream, linker))
        return false;
    // The entity was made with this mesh.
    std::string mesh;
    stream.getSerialiser().read(&mesh);
    loadProperties(stream.getSerialiser());
    return true;
}

void EntityAdapter::createPropertySet()
{
    using A = EntityAdapter;
    using List = std::vector<OgreObject*>;
    RenderPropertySetBuilder<A> b("Entity", "MovableObject");
    // Sub-entities and level-of-detail entities are the entity's: listed, never saved
    // or copied as owned objects.
    const std::uint32_t listed = Property::PF_OUTPUT | Property::PF_TRANSIENT;
    b.add(new ObjectVectorProperty<List>(SubEntityAdapter::getStaticClassInfo(),
                                         NodePropertySetBuilder::offsetOf(&A::mSubEntities), sizeof(List), listed,
                                         TOgreName("SubEntityList"), "SubEntityList", TOgreName("Entity"), nullptr));
    b.value<BoolProperty, bool>("HardwareAnimation", "HardwareAnimation",
                                [](A& a) { return a.getEntity().isHardwareAnimationEnabled(); }, nullptr,
                                Property::PF_OUTPUT);
    b.value<BoolProperty, bool>("VertexProgramInUse", "VertexProgramInUse",
                                [](A& a) { return a.isVertexProgramInUse(); }, nullptr, Property::PF_OUTPUT);
    b.value<ShortProperty, short>("MeshLodIndex", "MeshLodIndex",
                                  [](A& a) { return static_cast<short>(a.getEntity().getCurrentLodIndex()); }, nullptr,
                                  Property::PF_OUTPUT);
    b.add(new ObjectVectorProperty<List>(EntityAdapter::getStaticClassInfo(),
                                         NodePropertySetBuilder::offsetOf(&A::mLodEntities), sizeof(List), listed,
                                         TOgreName("LodEntityList"), "LodEntityList", TOgreName("Entity"), nullptr));
    b.field<BoolProperty>(&A::mNormaliseNormals, "NormaliseNormals", "NormaliseNormals");
    // The skeleton instance and the states are the entity's own: references, not saved.
    b.reference("SkeletonInstance", "SkeletonInstance",
                [](A& a) -> OgreObject* {
                    Entity& entity = a.getEntity();
                    if (!entity.hasSkeleton())
                        return nullptr;
                    return SkeletonInstanceAdapter::of(entity.getSkeleton(), entity.getMesh()->getSkeleton().get(),
                                                       &a.get());
                },
                Property::PF_TRANSIENT);
    b.reference("AnimationState", "AnimationState",
                [](A& a) -> OgreObject* { return AnimationStateSetAdapter::of(a.getEntity().getAllAnimationStates()); },
                Property::PF_TRANSIENT);
    // The skeleton display and the entity helper come with their own systems; until
    // they are there both read none.
    b.reference("DisplaySkeletonSetting", "DisplaySkeletonSetting", [](A&) -> OgreObject* { return nullptr; },
                PF_FLAG_32 | Property::PF_TRANSIENT);
    b.reference("EntityHelper", "EntityHelper", [](A&) -> OgreObject* { return nullptr; },
                PF_FLAG_32 | Property::PF_TRANSIENT);
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
