#include "engine/scene2d/instance/ThreeDObjectInstance.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/sprite/LineSprite.h"
#include "engine/canvas/sprite/MovableObjectSprite.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/block/IDynamicBlock.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/ImageObjectHitTestUserData.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/resource/ThreeDObjectResource.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

namespace Ogre
{
namespace
{
const std::uint32_t CHUNK_TDOI = Ext::StreamSerialiser::makeIdentifier("TDOI");
const std::uint32_t SPRITE_FLAGS = 0x20000;
} // namespace

ThreeDObjectInstance::~ThreeDObjectInstance()
{
    destroyHitTestLines();
}

ThreeDObjectResource* ThreeDObjectInstance::threeDResource() const
{
    return dynamic_cast<ThreeDObjectResource*>(mResource.get());
}

void ThreeDObjectInstance::createSprite(const TOgreName& name, MovableObject* movable)
{
    ILayer* layer = findLayer();
    mCanvas = layer ? layer->getCanvas() : nullptr;
    if (!mCanvas)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] object instance \"" + mName.toString() + "\": layer \"" +
                                        mLayerName.toString() + "\" has no canvas");
        return;
    }
    mMovable = movable;
    mSprite = mCanvas->createMovableObjectSprite(name, movable, layer->getCamera(), this);
    mSprite->setPosition(getPixelPosition());
    mTransformDirty = true;
}

void ThreeDObjectInstance::destroySprite()
{
    if (mSprite)
        mSprite->getCanvas()->destroySprite(mSprite);
    mSprite = nullptr;
    mMovable = nullptr;
}

void ThreeDObjectInstance::refresh()
{
    if (!mInitialised)
        return;
    if (mSprite)
        mSprite->setPosition(getPixelPosition());
    mTransformDirty = true;
    remakeHitTestLines();
}

void ThreeDObjectInstance::reload()
{
    rebuild();
    mTransformDirty = true;
}

void ThreeDObjectInstance::setScale(const Vector3& scale)
{
    mScale = scale;
    mTransformDirty = true;
}

void ThreeDObjectInstance::setOrientation(const Quaternion& orientation)
{
    mOrientation = orientation;
    mTransformDirty = true;
}

void ThreeDObjectInstance::setPixelPosition(const Vector2& position)
{
    ObjectInstance::setPixelPosition(position);
    mTransformDirty = true;
}

void ThreeDObjectInstance::setUserValue(std::uint32_t value)
{
    ObjectInstance::setUserValue(value);
    if (mMovable)
        mMovable->getUserObjectBindings().setUserAny(Any(value));
}

void ThreeDObjectInstance::createHitTestLines()
{
    if (mHitTestLinesCreated)
        return;
    ThreeDObjectResource* resource = threeDResource();
    ICanvas* canvas = findCanvas();
    if (!resource || !canvas)
        return;
    const FloatRect rect = getPixelRect();
    const Vector2 anchor = resource->getAnchor();
    const Real x = Real(mPixelX);
    mHitTestLine = canvas->createLineSprite(TOgreName(mName.toString() + "_zlayer_"),
                                            Vector2(rect.left - x + anchor.x, anchor.y),
                                            Vector2(rect.right - x + anchor.x, anchor.y));
    mHitTestLine->setColour(ColourValue::Green);
    mHitTestLine->setPosition(getPixelPosition());
    mHitTestLine->setUserAny(Any(new ImageObjectHitTestUserData(this, "zLayer", 0)));
    mHitTestLine->setVisible(mHitTestVisible);
    mHitTestLine->setQueryFlags(SPRITE_FLAGS);
    mHitTestLinesCreated = true;
}

void ThreeDObjectInstance::destroyHitTestLines()
{
    if (!mHitTestLinesCreated)
        return;
    if (mHitTestLine)
    {
        ImageObjectHitTestUserData::destroyLine(mHitTestLine);
        mHitTestLine = nullptr;
    }
    mHitTestLinesCreated = false;
}

void ThreeDObjectInstance::setHitTestVisible(bool visible)
{
    if (visible == mHitTestVisible)
        return;
    mHitTestVisible = visible;
    if (mHitTestLine)
        mHitTestLine->setVisible(visible);
    ThreeDObjectResource* resource = threeDResource();
    if (!resource)
        return;
    if (visible && mScene)
        resource->getDynamicBlock()->showDebug(*mScene, ColourValue(1, 0, 0, 0.5f), getWorldPosition());
    else
        resource->getDynamicBlock()->hideDebug();
}

AxisAlignedBox ThreeDObjectInstance::getBoundingBox()
{
    if (mMovable)
        return mMovable->getBoundingBox();
    return AxisAlignedBox();
}

FloatRect ThreeDObjectInstance::getPixelRect() const
{
    if (!mSprite)
        return FloatRect(0, 0, 0, 0);
    const AxisAlignedBox& box = mSprite->getWorldBoundingBox();
    if (!box.isFinite())
        return FloatRect(0, 0, 0, 0);
    return FloatRect(box.getMinimum().x, box.getMaximum().y, box.getMaximum().x, box.getMinimum().y);
}

void ThreeDObjectInstance::updateNode(SceneNode* node)
{
    if (!mTransformDirty || !mScene)
        return;
    const Vector2 world = mScene->getCoordinate()->pixelToWorld(getPixelPosition());
    node->setPosition(world.x, 0, world.y);
    node->setScale(mScale);
    node->setOrientation(mOrientation);
    node->_update(true, false);
    const ThreeDObjectResource* resource = threeDResource();
    const Real anchorY = resource ? resource->getAnchor().y : 0;
    if (mSprite)
        mSprite->setZOrder(static_cast<std::int32_t>(anchorY + Real(mPixelY)));
    mTransformDirty = false;
}

AxisAlignedBox ThreeDObjectInstance::getObjectBounds(MovableObject* object)
{
    AxisAlignedBox result;
    if (!object || !mScene)
        return result;
    const AxisAlignedBox& box = object->getBoundingBox();
    if (box.isNull())
        return result;
    const Coordinate2D& coordinate = *mScene->getCoordinate();
    const Vector2 origin = coordinate.worldToPixel(Vector2::ZERO);
    for (const Vector3& corner : box.getAllCorners())
    {
        const Vector2 pixel = coordinate.pointToPixel(corner * mScale) - origin;
        result.merge(Vector3(pixel.x, pixel.y, 0));
    }
    return result;
}

bool ThreeDObjectInstance::load(Stream& stream, Linker* linker)
{
    if (!ObjectInstance::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    if (serialiser.peekNextChunkID() != CHUNK_TDOI)
        return true;
    const Ext::StreamSerialiser::Chunk* chunk = serialiser.readChunkBegin(CHUNK_TDOI, CHUNK_VERSION, "ThreeDObjectInstance");
    if (!chunk)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] object instance \"" + mName.toString() + "\" refused: its 3D record is newer");
        return false;
    }
    if (chunk->version >= 2)
    {
        serialiser.read(&mScale);
        serialiser.read(&mOrientation);
    }
    serialiser.readChunkEnd(CHUNK_TDOI);
    mTransformDirty = true;
    return true;
}

bool ThreeDObjectInstance::save(Stream& stream)
{
    if (!ObjectInstance::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.writeChunkBegin(CHUNK_TDOI, CHUNK_VERSION);
    serialiser.write(&mScale);
    serialiser.write(&mOrientation);
    serialiser.writeChunkEnd(CHUNK_TDOI);
    return true;
}
} // namespace Ogre
