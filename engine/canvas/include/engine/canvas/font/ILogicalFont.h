#pragma once
#include "engine/canvas/font/IPhysicalFont.h"
#include "engine/canvas/font/IStringRenderable.h"

#include <OgrePixelFormat.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
class LogicalFontInfo;

// A physical font at one size with its effects: renders characters once, hands them out
// and answers the metrics.
class ILogicalFont : public Ext::GeneralAllocatedObject
{
public:
    struct CharSize
    {
        std::int16_t width, height;
    };
    struct BoundingBox
    {
        float left, top, right, bottom;
    };

    virtual ~ILogicalFont() = default;
    virtual PhysicalFontPtr getPhysicalFont() const = 0;
    virtual const LogicalFontInfo& getFontInfo() const = 0;
    virtual bool hasChar(std::uint16_t code) = 0;
    virtual Vector2 getCharAdvance(std::uint16_t code) = 0;
    virtual CharSize getCharSize(std::uint16_t code) = 0;
    virtual Vector2 getCharOffset(std::uint16_t code) = 0;
    virtual CharRenderablePtr copyCharImage(std::uint16_t code, void* destination, const Vector2& size,
                                            PixelFormat format) = 0;
    virtual StringRenderablePtr createStringRenderable(const std::u16string& text, std::int32_t layoutType) = 0;
    virtual CharRenderablePtr getCharRenderable(std::uint16_t code) = 0;
    virtual Vector2 getMaxCharExtent() const = 0;
    virtual float getLineHeight() const = 0;
    virtual BoundingBox getBoundingBox() const = 0;
    virtual Vector2 getMaxAdvance() const = 0;
    virtual std::uint16_t getFirstChar() const = 0;
    virtual std::uint16_t getLastChar() const = 0;
};
using LogicalFontPtr = Ext::SharedPtr<ILogicalFont>;
} // namespace Ogre
