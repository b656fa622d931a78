#include "engine/scene2d/instance/ImageObjectInstance.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/sprite/ISprite.h"
#include "engine/canvas/sprite/LineSprite.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/block/IDynamicBlock.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/ImageObjectHitTestUserData.h"
#include "engine/scene2d/resource/ImageObjectResource.h"
#include "engine/scene2d/scene/IScene2D.h"

namespace Ogre
{
namespace
{
const std::uint32_t CHUNK_IMOI = Ext::StreamSerialiser::makeIdentifier("IMOI");

} // namespace

ImageObjectInstance::~ImageObjectInstance()
{
    destroyHitTestLines();
    if (mExtraSprite)
        mExtraSprite->getCanvas()->destroySprite(mExtraSprite);
}

ImageObjectResource* ImageObjectInstance::imageResource() const
{
    return dynamic_cast<ImageObjectResource*>(mResource.get());
}

void ImageObjectInstance::segmentCorners(const ImageObjectResource& resource, const Segment& segment,
                                         const Vector2& size, Vector2& p0, Vector2& p1)
{
    const Vector2 anchor = resource.getAnchor();
    p0 = Vector2(segment.start * size.x + anchor.x, anchor.y);
    p1 = Vector2((segment.start + segment.length) * size.x + anchor.x, anchor.y + size.y);
}

bool ImageObjectInstance::initialise()
{
    if (mInitialised)
        return true;
    auto* resource = static_cast<ImageObjectResource*>(acquireResource(kindName()));
    mCanvas = findCanvas();
    if (!mCanvas)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] object instance \"" + mName.toString() + "\": layer \"" +
                                        mLayerName.toString() + "\" has no canvas");
        return false;
    }
    const Vector2 size = resource->getImageSize() * Vector2(mScale.x, mScale.y);
    const Vector2 anchor = resource->getAnchor();
    const Vector2 position = getPixelPosition();
    const Real imageHeight = resource->getImageSize().y;
    for (const Segment& segment : resource->getSegments())
    {
        ISprite* sprite = createSegmentSprite(*mCanvas, nextSpriteName(), *resource, segment, size);
        if (!sprite)
            continue;
        sprite->setQueryFlags(SPRITE_FLAGS);
        if (resource->getUseCustomBlendType())
        {
            sprite->setSourceBlendFactor(resource->getSourceBlendFactor());
            sprite->setDestBlendFactor(resource->getDestBlendFactor());
            sprite->setDepthCheckEnabled(resource->getDepthBufferWrite());
        }
        else
        {
            sprite->setBlendType(resource->getSceneBlendType());
        }
        sprite->setColour(resource->getColour());
        sprite->setUserAny(Any(&segment));
        sprite->setPosition(position);
        // The depth line of the segment sorts it among the other objects.
        sprite->setZOrder(static_cast<std::int32_t>(sprite->getPosition().y + imageHeight * segment.zLayer * mScale.y +
                                                    anchor.y));
        mSprites.push_back(sprite);
    }
    mInitialised = true;
    return true;
}

void ImageObjectInstance::uninitialise()
{
    if (!mInitialised)
        return;
    for (ISprite* sprite : mSprites)
        sprite->getCanvas()->destroySprite(sprite);
    mSprites.clear();
    releaseResource();
    mInitialised = false;
}

void ImageObjectInstance::refresh()
{
    rebuild();
}

void ImageObjectInstance::createHitTestLines()
{
    if (mHitTestLinesCreated)
        return;
    ImageObjectResource* resource = imageResource();
    ICanvas* canvas = findCanvas();
    if (!resource || !canvas)
        return;
    const Vector2 size = resource->getImageSize() * Vector2(mScale.x, mScale.y);
    const Vector2 anchor = resource->getAnchor();
    const std::string base = mName.toString();
    std::int32_t index = 0;
    for (const Segment& segment : resource->getSegments())
    {
        const Real left = segment.start * size.x + anchor.x;
        const Real right = (segment.start + segment.length) * size.x + anchor.x;
        const Real depth = segment.zLayer * size.y + anchor.y;
        struct Line
        {
            const char* part;
            Vector2 from, to;
            ColourValue colour;
            bool ordered;
        };
        const Line lines[] = {
            {"zLayer", Vector2(left, depth), Vector2(right, depth), ColourValue::Green, false},
            {"start", Vector2(left, anchor.y), Vector2(left, anchor.y + size.y), ColourValue::Red, true},
            {"end", Vector2(right, anchor.y), Vector2(right, anchor.y + size.y), ColourValue::Red, true},
        };
        for (const Line& line : lines)
        {
            ISprite* sprite = canvas->createLineSprite(
                TOgreName(base + "_" + line.part + "_" + std::to_string(index)), line.from, line.to);
            sprite->setColour(line.colour);
            if (line.ordered)
                sprite->setZOrder(0);
            sprite->setPosition(getPixelPosition());
            sprite->setUserAny(Any(new ImageObjectHitTestUserData(this, line.part, index)));
            mHitTestLines.push_back(sprite);
        }
        ++index;
    }
    for (ISprite* line : mHitTestLines)
    {
        line->setVisible(mHitTestVisible);
        line->setQueryFlags(SPRITE_FLAGS);
    }
    mHitTestLinesCreated = true;
}

void ImageObjectInstance::destroyHitTestLines()
{
    if (!mHitTestLinesCreated)
        return;
    for (ISprite* line : mHitTestLines)
        ImageObjectHitTestUserData::destroyLine(line);
    mHitTestLines.clear();
    if (ImageObjectResource* resource = imageResource())
        resource->getDynamicBlock()->hideDebug();
    mHitTestLinesCreated = false;
}

void ImageObjectInstance::setHitTestVisible(bool visible)
{
    if (visible == mHitTestVisible)
        return;
    mHitTestVisible = visible;
    for (ISprite* line : mHitTestLines)
        line->setVisible(visible);
    ImageObjectResource* resource = imageResource();
    if (!resource)
        return;
    if (visible && mScene)
        resource->getDynamicBlock()->showDebug(*mScene, ColourValue(1, 1, 0, 1), getWorldPosition());
    else
        resource->getDynamicBlock()->hideDebug();
}

AxisAlignedBox ImageObjectInstance::getBoundingBox()
{
    AxisAlignedBox box;
    ImageObjectResource* resource = imageResource();
    if (!resource || !mScene)
        return box;
    const Coordinate2D& coordinate = *mScene->getCoordinate();
    const Vector2 low = coordinate.worldToPixel(Vector2::ZERO) + resource->getAnchor();
    const Vector2 high = low + resource->getImageSize() * Vector2(mScale.x, mScale.y);
    for (const Vector2& corner : {low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)})
    {
        const Vector2 world = coordinate.pixelToWorld(corner);
        box.merge(Vector3(world.x, 0, world.y));
    }
    return box;
}

FloatRect ImageObjectInstance::getPixelRect() const
{
    ImageObjectResource* resource = imageResource();
    if (!resource)
        return FloatRect(0, 0, 0, 0);
    const Vector2 low = getPixelPosition() + resource->getAnchor();
    const Vector2 high = low + resource->getImageSize() * Vector2(mScale.x, mScale.y);
    return FloatRect(low.x, high.y, high.x, low.y);
}

bool ImageObjectInstance::load(Stream& stream, Linker* linker)
{
    if (!ObjectInstance::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    if (serialiser.peekNextChunkID() != CHUNK_IMOI)
        return true;
    if (!serialiser.readChunkBegin(CHUNK_IMOI, CHUNK_VERSION, "ImageObjectInstance"))
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] object instance \"" + mName.toString() + "\" refused: its image record is newer");
        return false;
    }
    serialiser.read(&mScale);
    serialiser.readChunkEnd(CHUNK_IMOI);
    return true;
}

bool ImageObjectInstance::save(Stream& stream)
{
    if (!ObjectInstance::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.writeChunkBegin(CHUNK_IMOI, CHUNK_VERSION);
    serialiser.write(&mScale);
    serialiser.writeChunkEnd(CHUNK_IMOI);
    return true;
}
} // namespace Ogre
