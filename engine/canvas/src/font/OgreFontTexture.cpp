#include "engine/canvas/font/OgreFontTexture.h"

#include "engine/canvas/font/FreeTypeLogicalFont.h"
#include "engine/canvas/font/IFontBuffer.h"
#include "engine/core/exception/EngineException.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>

namespace Ogre
{
OgreFontTexture::OgreFontTexture(const TOgreName& name, IFontBuffer* owner) : IFontTexture(name), mOwner(owner) {}

OgreFontTexture::~OgreFontTexture()
{
    release();
}

bool OgreFontTexture::initialise(std::int16_t width, std::int16_t height, PixelFormat format)
{
    if (mTexture)
        return true;
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures)
        return false;
    const String name = mName.toString();
    if (mOwner)
    {
        mWidth = width;
        mHeight = height;
        mFormat = format;
        mSize = static_cast<std::uint32_t>(PixelUtil::getMemorySize(width, height, 1, format));
        mTexture = textures->createManual(name, RGN_DEFAULT, TEX_TYPE_2D, width, height, 0, format, TU_WRITE_ONLY,
                                          this);
        mTexture->load();
    }
    else
    {
        // An image font's picture: the image of this object's name.
        mTexture = textures->load(name, RGN_AUTODETECT, TEX_TYPE_2D, MIP_DEFAULT, 1.0f, PF_UNKNOWN);
    }
    return mTexture != nullptr;
}

void OgreFontTexture::release()
{
    if (!mTexture)
        return;
    const String name = mTexture->getName();
    const String group = mTexture->getGroup();
    mTexture.reset();
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures)
        return;
    // A page's texture has a name of its own that nobody else uses; a picture may be
    // shared and is only unloaded.
    if (mOwner)
        textures->remove(name, group);
    else if (TexturePtr texture = textures->getByName(name, group))
        if (!texture->isManuallyLoaded() || texture->isReloadable())
            texture->unload();
}

namespace
{
void checkBox(const Box& box, std::int32_t width, std::int32_t height, const char* source)
{
    if (box.right > static_cast<std::uint32_t>(width) || box.bottom > static_cast<std::uint32_t>(height))
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      FreeTypeLogicalFont::renderErrorText("缓存溢出"), source);
}
} // namespace

void OgreFontTexture::blitFromMemory(const PixelBox& source)
{
    if (!mTexture)
        return;
    const HardwarePixelBufferSharedPtr& buffer = mTexture->getBuffer(0, 0);
    if (buffer)
        buffer->blitFromMemory(source, Box(0, 0, 0, buffer->getWidth(), buffer->getHeight(), buffer->getDepth()));
}

void OgreFontTexture::blitFromMemory(const PixelBox& source, const Box& destination)
{
    checkBox(destination, mWidth, mHeight, "OgreFontTexture::blitFromMemory");
    if (!mTexture)
        return;
    if (const HardwarePixelBufferSharedPtr& buffer = mTexture->getBuffer(0, 0))
        buffer->blitFromMemory(source, destination);
}

void OgreFontTexture::blitToMemory(const PixelBox& destination)
{
    if (!mTexture)
        return;
    const HardwarePixelBufferSharedPtr& buffer = mTexture->getBuffer(0, 0);
    if (buffer)
        buffer->blitToMemory(Box(0, 0, 0, buffer->getWidth(), buffer->getHeight(), buffer->getDepth()), destination);
}

void OgreFontTexture::blitToMemory(const Box& source, const PixelBox& destination)
{
    checkBox(source, mWidth, mHeight, "OgreFontTexture::blitToMemory");
    if (!mTexture)
        return;
    if (const HardwarePixelBufferSharedPtr& buffer = mTexture->getBuffer(0, 0))
        buffer->blitToMemory(source, destination);
}

void OgreFontTexture::loadResource(Resource* resource)
{
    auto* texture = static_cast<Texture*>(resource);
    texture->setTextureType(TEX_TYPE_2D);
    texture->setWidth(mWidth);
    texture->setHeight(mHeight);
    texture->setNumMipmaps(0);
    texture->setFormat(mFormat);
    texture->setUsage(TU_WRITE_ONLY);
    texture->createInternalResources();
    if (mOwner)
        mOwner->setDirty();
}
} // namespace Ogre
