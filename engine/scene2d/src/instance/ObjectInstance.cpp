#include "engine/scene2d/instance/ObjectInstance.h"

#include "../resource/ResourceRelease.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/ObjectBag.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/resource/ResourceLoaderObject.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/block/IDynamicBlock.h"
#include "engine/scene2d/block/IStaticBlock.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/resource/IObjectResourceManager.h"
#include "engine/scene2d/resource/ObjectResource.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreException.h>

namespace Ogre
{
namespace
{
const std::uint32_t CHUNK_2DOI = Ext::StreamSerialiser::makeIdentifier("2DOI");
} // namespace

ObjectInstance::ObjectInstance(const TOgreName& name, const TOgreName& resourceName)
    : IObjectInstance(), mResourceName(resourceName)
{
    mName = name;
}

ObjectInstance::~ObjectInstance() = default;

std::int32_t ObjectInstance::nearestPixel(Real value)
{
    return static_cast<std::int32_t>(value > 0 ? value + 0.5f : value - 0.5f);
}

void ObjectInstance::setPixelPosition(const Vector2& position)
{
    mPixelX = nearestPixel(position.x);
    mPixelY = nearestPixel(position.y);
    mPixelProperty = getPixelPosition();
}

void ObjectInstance::applyPixelProperty()
{
    setPixelPosition(mPixelProperty);
    refresh();
}

void ObjectInstance::setWorldPosition(const Vector2& world)
{
    setPixelPosition(mScene->getCoordinate()->worldToPixel(world));
}

Vector2 ObjectInstance::getWorldPosition() const
{
    return mScene->getCoordinate()->pixelToWorld(getPixelPosition());
}

ResourcePtr ObjectInstance::loadResource()
{
    IObjectResourceManager* manager = IObjectResourceManager::getSingletonPtr();
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] no object resource manager for \"" + mResourceName.toString() + "\"");
        return ResourcePtr();
    }
    mResource = manager->load(mResourceName);
    return mResource;
}

ObjectResource* ObjectInstance::acquireResource(const char* kindName)
{
    const std::string source = std::string(kindName) + "::initialise";
    ResourcePtr resource = loadResource();
    auto* objectResource = dynamic_cast<ObjectResource*>(resource.get());
    if (!objectResource)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, "找不到资源:" + mResourceName.toString(),
                      source);
    const TOgreName className = objectResource->getClassInfo()->getName();
    if (className != getResourceTypeName())
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "不正确的类型:" + className.toString() + ",name:" + mResourceName.toString(), source);
    objectResource->load();
    return objectResource;
}

void ObjectInstance::releaseResource()
{
    mResource.reset();
    if (IObjectResourceManager* manager = IObjectResourceManager::getSingletonPtr())
        releaseUnreferencedResource(manager, mResourceName.toString());
}

ILayer* ObjectInstance::findLayer() const
{
    if (!mScene || !mScene->getLayerManager())
        return nullptr;
    return mScene->getLayerManager()->getLayer(mLayerName);
}

ICanvas* ObjectInstance::findCanvas() const
{
    ILayer* layer = findLayer();
    return layer ? layer->getCanvas() : nullptr;
}

void ObjectInstance::setScene(IScene2D* scene)
{
    mScene = scene;
    if (!scene)
        return;
    if (mPendingWorld != Vector2::ZERO)
    {
        setPixelPosition(scene->getCoordinate()->worldToPixel(mPendingWorld));
        mPendingWorld = Vector2::ZERO;
    }
    // A layer that scrolls at another rate than it was drawn at moves its objects.
    if (ILayer* layer = findLayer())
    {
        const Vector2 c = layer->getOffset();
        const Vector2 p = getPixelPosition();
        const Vector2 a = (p - c) * layer->getRawParallaxFactor() + c;
        const Vector2 b = (p - c) * layer->getParallaxFactor() + c;
        const Vector2 shifted = b - a + p;
        mPixelX = static_cast<std::int32_t>(shifted.x);
        mPixelY = static_cast<std::int32_t>(shifted.y);
        mPixelProperty = getPixelPosition();
    }
}

void ObjectInstance::stampDynamicBlock(IStaticBlock& block)
{
    auto* resource = dynamic_cast<ObjectResource*>(mResource.get());
    IDynamicBlock* footprint = resource ? resource->getDynamicBlock() : nullptr;
    if (!footprint || !mScene)
        return;
    const Vector2 cell = footprint->getCellSize();
    for (std::size_t i = 0; i < footprint->getCellCount(); ++i)
    {
        const DynamicBlockData* data = footprint->getCell(i);
        const Vector2 pixel(Real(mPixelX) + Real(data->x) * cell.x, Real(mPixelY) + Real(data->y) * cell.y);
        const Vector2 world = mScene->getCoordinate()->pixelToWorld(pixel);
        block.setCell(static_cast<std::int32_t>(world.x + 0.5f), static_cast<std::int32_t>(world.y + 0.5f),
                      data->flags);
    }
}

namespace
{
Property* findProperty(const ObjectInstance& instance, const std::string& name)
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return nullptr;
    Property::PropertyList properties;
    system->getProperties(instance.getTypeName(), true, properties);
    for (Property* property : properties)
        if (property->getName().toString() == name)
            return property;
    return nullptr;
}
} // namespace

std::string ObjectInstance::getPropertyText(const std::string& name)
{
    Property* property = findProperty(*this, name);
    if (!property)
        return std::string();
    return property->toString(static_cast<const char*>(getPropertyBase()) + property->getOffset());
}

void ObjectInstance::setPropertyText(const std::string& name, const std::string& value)
{
    Property* property = findProperty(*this, name);
    if (!property)
        return;
    property->fromString(value, static_cast<char*>(getPropertyBase()) + property->getOffset());
    property->notifyChanged(this);
}

bool ObjectInstance::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    if (!mResource)
        return true;
    for (const ObjectBag& entry : stream.getBag())
    {
        auto* loader = ResourceLoaderObject::castFrom(entry.object);
        if (loader && loader->getResource() == mResource)
            return loader->addToStream(stream, 0);
    }
    return (new ResourceLoaderObject(mResource))->addToStream(stream, 0);
}

void ObjectInstance::onPropertyChanged(Property*)
{
    refresh();
}

bool ObjectInstance::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    if (serialiser.peekNextChunkID() != CHUNK_2DOI)
    {
        // The oldest records: the same fields without a chunk, the position in world units.
        TOgreName reserved;
        serialiser.readName(mName);
        serialiser.readName(mResourceName);
        serialiser.readName(reserved);
        serialiser.read(&mPendingWorld);
        serialiser.readName(mLayerName);
        return true;
    }
    const Ext::StreamSerialiser::Chunk* chunk = serialiser.readChunkBegin(CHUNK_2DOI, CHUNK_VERSION, "ObjectInstance");
    if (!chunk)
    {
        // Skipped as a later version: what follows is not this instance's.
        engineLog(ENGINE_LOG_ERROR, "[2D] object instance \"" + mName.toString() + "\" refused: its record is newer");
        return false;
    }
    const std::uint16_t version = chunk->version;
    TOgreName reserved;
    serialiser.readName(mName);
    serialiser.readName(mResourceName);
    serialiser.readName(reserved);
    if (version >= 2)
    {
        std::int32_t pixel[2] = {0, 0};
        serialiser.read(pixel, 2);
        mPixelX = pixel[0];
        mPixelY = pixel[1];
        mPixelProperty = getPixelPosition();
    }
    else
    {
        Vector2 position;
        serialiser.read(&position);
        setPixelPosition(position);
    }
    serialiser.readName(mLayerName);
    serialiser.readChunkEnd(CHUNK_2DOI);
    return true;
}

bool ObjectInstance::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.writeChunkBegin(CHUNK_2DOI, CHUNK_VERSION);
    serialiser.writeName(mName);
    serialiser.writeName(mResourceName);
    serialiser.writeName(TOgreName());
    const std::int32_t pixel[2] = {mPixelX, mPixelY};
    serialiser.write(pixel, 2);
    serialiser.writeName(mLayerName);
    serialiser.writeChunkEnd(CHUNK_2DOI);
    return true;
}
} // namespace Ogre

namespace Ogre
{
void ObjectInstance::rebuild()
{
    if (isInitialised())
    {
        uninitialise();
        initialise();
    }
    remakeHitTestLines();
}

void ObjectInstance::remakeHitTestLines()
{
    if (!mHitTestLinesCreated)
        return;
    destroyHitTestLines();
    createHitTestLines();
}
} // namespace Ogre
