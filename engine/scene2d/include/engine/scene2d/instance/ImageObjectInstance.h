#pragma once
#include "engine/scene2d/instance/ObjectInstance.h"

#include <OgreAxisAlignedBox.h>

#include <memory>
#include <vector>

namespace Ogre
{
class ISprite;
class ImageObjectResource;
struct Segment;

// An instance drawn as images: one sprite per depth segment of its resource, so a
// character can stand before one part of a house and behind another.
class ImageObjectInstance : public ObjectInstance
{
    OGRE_DECLARE_CLASS(ImageObjectInstance)

public:
    static const std::uint16_t CHUNK_VERSION = 1;
    // The query flags of every sprite an instance makes.
    static const std::uint32_t SPRITE_FLAGS = 0x20000;

    using ObjectInstance::ObjectInstance;
    ~ImageObjectInstance() override;

    bool initialise() override;
    void uninitialise() override;
    bool isInitialised() const override { return mInitialised; }
    void refresh() override;

    void setScale(const Vector3& scale) override { mScale = scale; }
    Vector3 getScale() const override { return mScale; }

    void createHitTestLines() override;
    void destroyHitTestLines() override;
    void setHitTestVisible(bool visible) override;
    bool isHitTestVisible() const override { return mHitTestVisible; }
    AxisAlignedBox getBoundingBox() override;
    FloatRect getPixelRect() const override;

    const std::vector<ISprite*>& getSprites() const { return mSprites; }
    const std::vector<ISprite*>& getHitTestLines() const { return mHitTestLines; }

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

protected:
    // One sprite of a segment, made by the kind through the canvas; corners relative to
    // the instance, the size already scaled.
    virtual ISprite* createSegmentSprite(ICanvas& canvas, const TOgreName& name, ImageObjectResource& resource,
                                         const Segment& segment, const Vector2& size) = 0;
    virtual const char* kindName() const = 0;
    // The next name of the kind's drawing objects.
    virtual TOgreName nextSpriteName() = 0;

    ImageObjectResource* imageResource() const;
    // The unrounded corners of a segment's sprite relative to the instance.
    static void segmentCorners(const ImageObjectResource& resource, const Segment& segment, const Vector2& size,
                               Vector2& p0, Vector2& p1);

    bool mHitTestVisible = false;
    std::vector<ISprite*> mHitTestLines;
    ISprite* mExtraSprite = nullptr;
    Vector3 mScale{1, 1, 1};
    bool mInitialised = false;
    std::vector<ISprite*> mSprites;
    ICanvas* mCanvas = nullptr;

    friend class ObjectInstancePropertySets;
};
} // namespace Ogre
