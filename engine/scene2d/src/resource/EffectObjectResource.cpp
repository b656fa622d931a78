#include "engine/scene2d/resource/EffectObjectResource.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/effect/IEffectDefineManager.h"

namespace Ogre
{
EffectObjectResource::EffectObjectResource(Ext::ResourceManager* creator, const TOgreName& name,
                                           ResourceHandle handle, bool isManual, ManualResourceLoader* loader)
    : ThreeDObjectResource(creator, name, handle, isManual, loader), mEffectType("default")
{
}

EffectObjectResource::~EffectObjectResource()
{
    mEffectDefine.reset();
}

void EffectObjectResource::saveContent(Ext::StreamSerialiser& serialiser)
{
    ObjectResource::saveContent(serialiser);
    serialiser.writeName(mEffectType);
    serialiser.write(&mAnchor);
}

void EffectObjectResource::loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion)
{
    ObjectResource::loadContent(serialiser, orbfVersion);
    serialiser.readName(mEffectType);
    readAnchor(serialiser, orbfVersion);
}

bool EffectObjectResource::copyValues(ObjectResource& other) const
{
    if (!ThreeDObjectResource::copyValues(other))
        return false;
    static_cast<EffectObjectResource&>(other).mEffectType = mEffectType;
    return true;
}

const ClassInfo* EffectObjectResource::getInstanceClass() const
{
    return ClassInfo::findByName(TOgreName("EffectObjectInstance"));
}

void EffectObjectResource::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    ThreeDObjectResource::visitReferences(visitor, parent, depth);
    if (auto* definition = dynamic_cast<Ext::Resource*>(mEffectDefine.get()))
        definition->visitReferences(visitor, this, depth + 1);
}

void EffectObjectResource::collectReferencedFiles(NameSet& names)
{
    if (mEffectType.isNone())
        return;
    IEffectDefineManager* definitions = IEffectDefineManager::getSingletonPtr();
    const ResourcePtr definition = definitions ? definitions->getByName(mEffectType) : ResourcePtr();
    if (auto* engineDefinition = dynamic_cast<Ext::Resource*>(definition.get()))
        engineDefinition->collectReferencedFiles(names);
}

void EffectObjectResource::loadImpl()
{
    if (mEffectType.isNone())
        return;
    if (!mEffectDefine)
    {
        IEffectDefineManager* definitions = IEffectDefineManager::getSingletonPtr();
        if (!definitions)
            return; // No effect library: nothing to show.
        mEffectDefine = definitions->getByName(mEffectType);
        if (!mEffectDefine)
            mEffectDefine = definitions->getByName(TOgreName("DefaultEffect"));
        if (!mEffectDefine)
            return;
    }
    mEffectDefine->load();
}

void EffectObjectResource::unloadImpl()
{
    if (!mEffectDefine)
        return;
    const TOgreName name(mEffectDefine->getName());
    mEffectDefine.reset();
    if (IEffectDefineManager* definitions = IEffectDefineManager::getSingletonPtr())
        definitions->unloadIfUnreferenced(name, true);
}

size_t EffectObjectResource::calculateSize() const
{
    return mEffectDefine ? mEffectDefine->getSize() : 0;
}

void EffectObjectResource::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("EffectObjectResource")))
        return;
    using B = NodePropertySetBuilder;
    using E = EffectObjectResource;
    auto* set = new PropertySet(TOgreName("EffectObjectResource"), TOgreName("ThreeDObjectResource"));
    set->addProperty(new NameProperty(B::offsetOf(&E::mEffectType), sizeof(TOgreName), 0, TOgreName("EffectType"),
                                      "光效类型", TOgreName()));
    set->addProperty(new Vector2Property(B::offsetOf(&E::mAnchor), sizeof(Vector2), 0, TOgreName("Anchor"), "锚点",
                                         TOgreName()));
    system->registerPropertySet(set);
}
} // namespace Ogre
