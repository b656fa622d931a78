#include "engine/scene2d/resource/ObjectResource.h"

#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/instance/ObjectInstance.h"
#include "engine/scene2d/resource/AniTextureRecord.h"
#include "engine/scene2d/resource/EffectObjectResource.h"
#include "engine/scene2d/resource/MaterialObjectResource.h"
#include "engine/scene2d/resource/MeshObjectResource.h"
#include "engine/scene2d/resource/SequenceImageObjectResource.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"

namespace Ogre
{
namespace
{
// The classes whose sets are registered here, in registration order.
const char* const PROPERTY_SET_CLASSES[] = {
    "IObjectResource",   "ObjectResource",      "ImageObjectResource",         "StaticImageObjectResource",
    "MaterialObjectResource", "ThreeDObjectResource", "MeshObjectResource", "EffectObjectResource",
    "SequenceImageObjectResource", "AniTextureRecord"};

void registerEmptySet(PropertySystem& system, const char* className, const char* baseName)
{
    if (!system.getPropertySet(TOgreName(className)))
        system.registerPropertySet(new PropertySet(TOgreName(className), baseName ? TOgreName(baseName) : TOgreName()));
}
} // namespace

ObjectResource::ObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                               bool isManual, ManualResourceLoader* loader)
    : IObjectResource(creator, name, handle, isManual, loader), mDynamicBlock(std::make_unique<DynamicBlock>())
{
}

ObjectResource::~ObjectResource() = default;

bool ObjectResource::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    loadContent(stream.getSerialiser());
    return true;
}

bool ObjectResource::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    saveContent(stream.getSerialiser());
    return true;
}

void ObjectResource::saveContent(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeName(mDynamicBlock->getName());
}

void ObjectResource::loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t)
{
    TOgreName blockName;
    serialiser.readName(blockName);
    mDynamicBlock->setName(blockName);
}

void ObjectResource::copyTo(const ResourcePtr& target)
{
    auto* other = dynamic_cast<ObjectResource*>(target.get());
    if (other)
        copyValues(*other);
}

bool ObjectResource::copyValues(ObjectResource& other) const
{
    if (other.getClassInfo() != getClassInfo())
        return false;
    other.setOrigin(getOriginName());
    other.mDynamicBlock->clear();
    for (std::size_t i = 0; i < mDynamicBlock->getCellCount(); ++i)
        other.mDynamicBlock->addCell(*mDynamicBlock->getCell(i));
    return true;
}

void ObjectResource::definePropertySets()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    registerEmptySet(*system, "IObjectResource", nullptr);
    registerEmptySet(*system, "ObjectResource", "IObjectResource");
    ImageObjectResource::definePropertySet();
    StaticImageObjectResource::definePropertySet();
    MaterialObjectResource::definePropertySet();
    registerEmptySet(*system, "ThreeDObjectResource", "ObjectResource");
    MeshObjectResource::definePropertySet();
    EffectObjectResource::definePropertySet();
    SequenceImageObjectResource::definePropertySet();
    ObjectInstance::definePropertySets();
    AniTextureRecord::definePropertySet();
}

void ObjectResource::undefinePropertySets()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    for (const char* className : PROPERTY_SET_CLASSES)
        system->unregisterPropertySet(TOgreName(className));
    ObjectInstance::undefinePropertySets();
}
} // namespace Ogre
