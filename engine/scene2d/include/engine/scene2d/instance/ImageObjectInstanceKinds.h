#pragma once
#include "engine/scene2d/instance/ImageObjectInstance.h"

namespace Ogre
{
// One texture cut into its depth segments.
class StaticImageObjectInstance : public ImageObjectInstance
{
    OGRE_DECLARE_CLASS(StaticImageObjectInstance)

public:
    using ImageObjectInstance::ImageObjectInstance;
    ~StaticImageObjectInstance() override;
    TOgreName getTypeName() const override { return TOgreName("StaticImageObjectInstance"); }
    TOgreName getResourceTypeName() const override { return TOgreName("StaticImageObjectResource"); }

protected:
    ISprite* createSegmentSprite(ICanvas& canvas, const TOgreName& name, ImageObjectResource& resource,
                                 const Segment& segment, const Vector2& size) override;
    const char* kindName() const override { return "StaticImageObjectInstance"; }
    TOgreName nextSpriteName() override;
};

// A material drawn over the segments.
class MaterialObjectInstance : public ImageObjectInstance
{
    OGRE_DECLARE_CLASS(MaterialObjectInstance)

public:
    using ImageObjectInstance::ImageObjectInstance;
    ~MaterialObjectInstance() override;
    TOgreName getTypeName() const override { return TOgreName("MaterialObjectInstance"); }
    TOgreName getResourceTypeName() const override { return TOgreName("MaterialObjectResource"); }

protected:
    ISprite* createSegmentSprite(ICanvas& canvas, const TOgreName& name, ImageObjectResource& resource,
                                 const Segment& segment, const Vector2& size) override;
    const char* kindName() const override { return "MaterialObjectInstance"; }
    TOgreName nextSpriteName() override;
};

// A frame animation; the canvas times the frames.
class SequenceImageObjectInstance : public ImageObjectInstance
{
    OGRE_DECLARE_CLASS(SequenceImageObjectInstance)

public:
    using ImageObjectInstance::ImageObjectInstance;
    ~SequenceImageObjectInstance() override;
    TOgreName getTypeName() const override { return TOgreName("SequenceImageObjectInstance"); }
    TOgreName getResourceTypeName() const override { return TOgreName("SequenceImageObjectResource"); }

protected:
    ISprite* createSegmentSprite(ICanvas& canvas, const TOgreName& name, ImageObjectResource& resource,
                                 const Segment& segment, const Vector2& size) override;
    const char* kindName() const override { return "SequenceImageObjectInstance"; }
    TOgreName nextSpriteName() override;
};
} // namespace Ogre
