#include "engine/scene2d/resource/StaticImageObjectResource.h"

#include "engine/core/thread/MainThread.h"
#include "ResourceRelease.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreTextureManager.h>

namespace Ogre
{
StaticImageObjectResource::StaticImageObjectResource(Ext::ResourceManager* creator, const TOgreName& name,
                                                     ResourceHandle handle, bool isManual,
                                                     ManualResourceLoader* loader)
    : ImageObjectResource(creator, name, handle, isManual, loader), mTextureName("Scene2DPreview.dds")
{
}

StaticImageObjectResource::~StaticImageObjectResource()
{
    mTexture.reset();
}

void StaticImageObjectResource::saveContent(Ext::StreamSerialiser& serialiser)
{
    ImageObjectResource::saveContent(serialiser);
    serialiser.writeName(mTextureName);
}

void StaticImageObjectResource::loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion)
{
    ImageObjectResource::loadContent(serialiser, orbfVersion);
    serialiser.readName(mTextureName);
}

bool StaticImageObjectResource::copyValues(ObjectResource& other) const
{
    if (!ImageObjectResource::copyValues(other))
        return false;
    static_cast<StaticImageObjectResource&>(other).mTextureName = mTextureName;
    return true;
}

const ClassInfo* StaticImageObjectResource::getInstanceClass() const
{
    return ClassInfo::findByName(TOgreName("StaticImageObjectInstance"));
}

void StaticImageObjectResource::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    ImageObjectResource::visitReferences(visitor, parent, depth);
    if (visitor && mTexture)
        visitor->visitFile(this, TOgreName(mTexture->getName()), depth + 1);
}

void StaticImageObjectResource::collectReferencedFiles(NameSet& names)
{
    if (!mTextureName.isNone())
        names.insert(mTextureName);
}

Vector2 StaticImageObjectResource::getImageSize()
{
    if (!mTexture)
        return Vector2::ZERO;
    return Vector2(static_cast<Real>(mTexture->getWidth()), static_cast<Real>(mTexture->getHeight()));
}

void StaticImageObjectResource::loadImpl()
{
    Ext::MainThread::require("loading a texture of a 2D scene object");
    if (mTextureName.isNone())
        return;
    if (!mTexture)
        mTexture = TextureManager::getSingleton().load(mTextureName.toString(), Ext::ResourceManagerHelper::getGroup(),
                                                       TEX_TYPE_2D, 0, 1.0f, false, PF_UNKNOWN);
    mTexture->load();
}

void StaticImageObjectResource::unloadImpl()
{
    Ext::MainThread::require("unloading a texture of a 2D scene object");
    if (!mTexture)
        return;
    const std::string name = mTexture->getName();
    mTexture.reset();
    releaseUnreferencedResource(TextureManager::getSingletonPtr(), name);
}

size_t StaticImageObjectResource::calculateSize() const
{
    return mTexture ? mTexture->getSize() : 0;
}

void StaticImageObjectResource::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("StaticImageObjectResource")))
        return;
    auto* set = new PropertySet(TOgreName("StaticImageObjectResource"), TOgreName("ImageObjectResource"));
    set->addProperty(new NameProperty(NodePropertySetBuilder::offsetOf(&StaticImageObjectResource::mTextureName),
                                      sizeof(TOgreName), 0, TOgreName("TextureName"), "纹理名称", TOgreName()));
    system->registerPropertySet(set);
}
} // namespace Ogre
