#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"

#include <OgrePixelFormat.h>

#include <cstdint>

namespace Ogre
{
class IFontBuffer;
class IFontTexture;

// Makes the textures behind glyph pages and image fonts; the font system keeps the
// factories by name and uses the current one.
class IFontTextureFactory : public Ext::GeneralAllocatedObject
{
public:
    virtual ~IFontTextureFactory() = default;
    virtual const TOgreName& getName() const = 0;
    // Null when the texture cannot be initialised.
    virtual IFontTexture* createTexture(const TOgreName& name, std::int16_t width, std::int16_t height,
                                        PixelFormat format, IFontBuffer* owner) = 0;
    virtual void destroyTexture(IFontTexture* texture) = 0;
};
} // namespace Ogre
