#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/sprite/AniRectSprite.h"
#include "engine/canvas/sprite/MaterialRectSprite.h"
#include "engine/canvas/sprite/RectSprite.h"
#include "engine/scene2d/resource/AniTextureRecord.h"
#include "engine/scene2d/resource/MaterialObjectResource.h"
#include "engine/scene2d/resource/SequenceImageObjectResource.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"

#include <OgreTextureManager.h>

#include <atomic>

namespace Ogre
{
namespace
{
// The names of the drawing objects only grow, so a rebuilt instance never meets the
// sprites of its previous life.
TOgreName counted(const char* prefix, std::atomic<std::uint32_t>& counter)
{
    return TOgreName(std::string(prefix) + std::to_string(counter++));
}

std::atomic<std::uint32_t> s_staticCounter{0};
std::atomic<std::uint32_t> s_materialCounter{0};
std::atomic<std::uint32_t> s_sequenceCounter{0};
} // namespace

StaticImageObjectInstance::~StaticImageObjectInstance()
{
    uninitialise();
}

TOgreName StaticImageObjectInstance::nextSpriteName()
{
    return counted("StaticImageObjectInstance_", s_staticCounter);
}

ISprite* StaticImageObjectInstance::createSegmentSprite(ICanvas& canvas, const TOgreName& name,
                                                        ImageObjectResource& resource, const Segment& segment,
                                                        const Vector2& size)
{
    const Vector2 anchor = resource.getAnchor();
    const Real left = segment.start * size.x;
    const Real right = (segment.start + segment.length) * size.x;
    const Vector2 p0(Real(nearestPixel(left + anchor.x)), Real(nearestPixel(anchor.y)));
    const Vector2 p1(Real(nearestPixel(right + anchor.x)), Real(nearestPixel(anchor.y + size.y)));
    // Texel centres: the rectangle starts half a texel before the pixel it covers.
    const Vector2 uv0((Real(nearestPixel(left)) - 0.4999f) / size.x, -0.4999f / size.y);
    const Vector2 uv1((Real(nearestPixel(right)) - 0.4999f) / size.x, (size.y - 0.4999f) / size.y);
    return canvas.createRectSprite(name, p0, p1, resource.getTextureName(), uv0, uv1);
}

MaterialObjectInstance::~MaterialObjectInstance()
{
    uninitialise();
}

TOgreName MaterialObjectInstance::nextSpriteName()
{
    return counted("MaterialObjectInstance_", s_materialCounter);
}

ISprite* MaterialObjectInstance::createSegmentSprite(ICanvas& canvas, const TOgreName& name,
                                                     ImageObjectResource& resource, const Segment& segment,
                                                     const Vector2& size)
{
    Vector2 p0, p1;
    segmentCorners(resource, segment, size, p0, p1);
    auto& material = static_cast<MaterialObjectResource&>(resource);
    return canvas.createMaterialRectSprite(name, p0, p1, material.getMaterialName(), Vector2(segment.start, 0),
                                           Vector2(segment.start + segment.length, 1));
}

SequenceImageObjectInstance::~SequenceImageObjectInstance()
{
    uninitialise();
}

TOgreName SequenceImageObjectInstance::nextSpriteName()
{
    return counted("SequenceImageObjectInstance_", s_sequenceCounter);
}

ISprite* SequenceImageObjectInstance::createSegmentSprite(ICanvas& canvas, const TOgreName& name,
                                                          ImageObjectResource& resource, const Segment& segment,
                                                          const Vector2& size)
{
    Vector2 p0, p1;
    segmentCorners(resource, segment, size, p0, p1);
    auto& sequence = static_cast<SequenceImageObjectResource&>(resource);
    ICanvas::AniFrameList frames;
    for (const AniTextureRecord* record : sequence.getFrames())
    {
        ICanvas::AniFrame frame;
        // Only a texture the manager holds; a missing one leaves its frame blank.
        if (record && TextureManager::getSingleton().getByName(record->textureName.toString()))
            frame.texture = record->textureName;
        if (record)
        {
            frame.s0 = record->leftTop.x;
            frame.t0 = record->leftTop.y;
            frame.s1 = record->rightBottom.x;
            frame.t1 = record->rightBottom.y;
        }
        frames.push_back(frame);
    }
    return canvas.createAniRectSprite(name, p0, p1, frames, sequence.getSequenceLength());
}
} // namespace Ogre
