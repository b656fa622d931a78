#include "engine/scene2d/resource/SequenceImageObjectResource.h"

#include "engine/core/thread/MainThread.h"
#include "ResourceRelease.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/propcontainer/ObjectVectorProperty.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreTextureManager.h>

namespace Ogre
{
namespace
{
// Bytes a stored frame takes at least: an empty name and four reals.
constexpr std::size_t MIN_FRAME_BYTES = sizeof(std::uint32_t) + 4 * sizeof(float);
} // namespace

SequenceImageObjectResource::SequenceImageObjectResource(Ext::ResourceManager* creator, const TOgreName& name,
                                                         ResourceHandle handle, bool isManual,
                                                         ManualResourceLoader* loader)
    : ImageObjectResource(creator, name, handle, isManual, loader)
{
}

SequenceImageObjectResource::~SequenceImageObjectResource()
{
    mFrameTextures.clear();
    clearFrames();
}

void SequenceImageObjectResource::clearFrames()
{
    for (AniTextureRecord* frame : mFrames)
        OgreObject::destroyObject(frame);
    mFrames.clear();
}

void SequenceImageObjectResource::saveContent(Ext::StreamSerialiser& serialiser)
{
    ImageObjectResource::saveContent(serialiser);
    const auto count = static_cast<std::uint32_t>(mFrames.size());
    serialiser.write(&count);
    for (const AniTextureRecord* frame : mFrames)
    {
        serialiser.writeName(frame->textureName);
        // The left top pair is stored y first.
        const Real values[4] = {frame->leftTop.y, frame->leftTop.x, frame->rightBottom.x, frame->rightBottom.y};
        serialiser.write(values, 4);
    }
    serialiser.write(&mSequenceLength);
    serialiser.write(&mSize);
}

void SequenceImageObjectResource::loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion)
{
    ImageObjectResource::loadContent(serialiser, orbfVersion);
    std::uint32_t count = 0;
    serialiser.read(&count);
    serialiser.checkCount(count, MIN_FRAME_BYTES);
    // The frames are read aside, so a damaged list leaves the old one.
    FrameList frames;
    try
    {
        for (std::uint32_t i = 0; i < count; ++i)
        {
            OgreObject* made = OgreObject::createObject(TOgreName("AniTextureRecord"), TOgreName());
            auto* frame = AniTextureRecord::castFrom(made);
            if (!frame)
            {
                OgreObject::destroyObject(made);
                continue;
            }
            frames.push_back(frame);
            serialiser.readName(frame->textureName);
            Real values[4];
            serialiser.read(values, 4);
            frame->leftTop = Vector2(values[1], values[0]);
            frame->rightBottom = Vector2(values[2], values[3]);
        }
        serialiser.read(&mSequenceLength);
        if (orbfVersion == NEWEST_LAYOUT || orbfVersion >= 5)
            serialiser.read(&mSize);
    }
    catch (...)
    {
        for (AniTextureRecord* frame : frames)
            OgreObject::destroyObject(frame);
        throw;
    }
    clearFrames();
    mFrames.swap(frames);
}

bool SequenceImageObjectResource::copyValues(ObjectResource& other) const
{
    if (!ImageObjectResource::copyValues(other))
        return false;
    auto& sequence = static_cast<SequenceImageObjectResource&>(other);
    sequence.clearFrames();
    for (const AniTextureRecord* frame : mFrames)
    {
        auto* copy = new AniTextureRecord();
        copy->setName(frame->getName());
        copy->textureName = frame->textureName;
        copy->leftTop = frame->leftTop;
        copy->rightBottom = frame->rightBottom;
        sequence.mFrames.push_back(copy);
    }
    sequence.mSequenceLength = mSequenceLength;
    sequence.mSize = mSize;
    return true;
}

const ClassInfo* SequenceImageObjectResource::getInstanceClass() const
{
    return ClassInfo::findByName(TOgreName("SequenceImageObjectInstance"));
}

void SequenceImageObjectResource::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    ImageObjectResource::visitReferences(visitor, parent, depth);
    if (!visitor)
        return;
    for (const TexturePtr& texture : mFrameTextures)
        if (texture)
            visitor->visitFile(this, TOgreName(texture->getName()), depth + 1);
}

void SequenceImageObjectResource::collectReferencedFiles(NameSet& names)
{
    for (const AniTextureRecord* frame : mFrames)
        if (!frame->textureName.isNone())
            names.insert(frame->textureName);
}

TexturePtr SequenceImageObjectResource::getTexture()
{
    return mFrameTextures.empty() ? TexturePtr() : mFrameTextures.front();
}

TOgreName SequenceImageObjectResource::getTextureName()
{
    return mFrames.empty() ? TOgreName() : mFrames.front()->textureName;
}

void SequenceImageObjectResource::loadImpl()
{
    Ext::MainThread::require("loading textures of a 2D scene object");
    if (mFrameTextures.size() != mFrames.size())
    {
        unloadImpl();
        mFrameTextures.resize(mFrames.size());
    }
    for (std::size_t i = 0; i < mFrames.size(); ++i)
    {
        if (!mFrameTextures[i])
            mFrameTextures[i] = TextureManager::getSingleton().load(mFrames[i]->textureName.toString(),
                                                                    Ext::ResourceManagerHelper::getGroup(),
                                                                    TEX_TYPE_2D, 0, 1.0f, false, PF_UNKNOWN);
        mFrameTextures[i]->load();
    }
}

void SequenceImageObjectResource::unloadImpl()
{
    Ext::MainThread::require("unloading textures of a 2D scene object");
    for (TexturePtr& texture : mFrameTextures)
    {
        if (!texture)
            continue;
        const std::string name = texture->getName();
        texture.reset();
        releaseUnreferencedResource(TextureManager::getSingletonPtr(), name);
    }
    mFrameTextures.clear();
}

size_t SequenceImageObjectResource::calculateSize() const
{
    size_t size = 0;
    for (const TexturePtr& texture : mFrameTextures)
        if (texture)
            size += texture->getSize();
    return size;
}

void SequenceImageObjectResource::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("SequenceImageObjectResource")))
        return;
    using B = NodePropertySetBuilder;
    using S = SequenceImageObjectResource;
    const TOgreName group("SequenceImageObjectResource");
    auto* set = new PropertySet(TOgreName("SequenceImageObjectResource"), TOgreName("ImageObjectResource"));
    set->addProperty(new RealProperty(B::offsetOf(&S::mSequenceLength), sizeof(Real), 0, TOgreName("SequenceLength"),
                                      "动画长度", group));
    set->addProperty(
        new Vector2Property(B::offsetOf(&S::mSize), sizeof(Vector2), 0, TOgreName("Size"), "图片大小", group));
    set->addProperty(new ObjectVectorProperty<FrameList>(AniTextureRecord::getStaticClassInfo(),
                                                         B::offsetOf(&S::mFrames), sizeof(FrameList), 0,
                                                         TOgreName("TextureInfo"), "纹理信息", group, nullptr));
    system->registerPropertySet(set);
}
} // namespace Ogre
