#pragma once
#include "engine/core/object/OgreObject.h"
#include "engine/core/pointer/SharedPtr.h"

#include <OgreCommon.h>
#include <OgrePixelFormat.h>

#include <cstdint>

namespace Ogre
{
// The pixels behind a glyph page or an image font: in main memory or on the device.
class IFontTexture : public OgreObject
{
    OGRE_DECLARE_CLASS(IFontTexture)
public:
    using OgreObject::OgreObject;

    virtual std::int32_t getWidth() const = 0;
    virtual std::int32_t getHeight() const = 0;
    virtual PixelFormat getFormat() const = 0;
    virtual std::uint32_t getSize() const = 0;
    virtual void blitFromMemory(const PixelBox& source) = 0;
    virtual void blitFromMemory(const PixelBox& source, const Box& destination) = 0;
    virtual void blitToMemory(const PixelBox& destination) = 0;
    virtual void blitToMemory(const Box& source, const PixelBox& destination) = 0;
};
using FontTexturePtr = Ext::SharedPtr<IFontTexture>;
} // namespace Ogre
