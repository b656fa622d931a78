#include "engine/canvas/font/FreeTypeFontBuffer.h"

#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/IFontTextureFactory.h"
#include "engine/canvas/font/MemoryFontTexture.h"

#include <OgreColourValue.h>

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<std::int32_t> s_memoryTextureCount{0};
std::atomic<std::int32_t> s_deviceTextureCount{0};

MemoryFontTexture* memoryOf(const FontTexturePtr& texture)
{
    return static_cast<MemoryFontTexture*>(texture.get());
}
} // namespace

bool FreeTypeFontBuffer::Line::place(std::int16_t w, std::int16_t h, std::int16_t& x, std::int16_t& y)
{
    if (w > right - left || h > bottom - top)
        return false;
    if (right - left - used >= w && (height == 0 || (h <= height && (h >= 0.9f * height || h < 12))))
    {
        x = static_cast<std::int16_t>(left + used);
        y = top;
        used = static_cast<std::int16_t>(used + w);
        if (height == 0)
            height = h;
        return true;
    }
    for (Line& child : children)
        if (child.place(w, h, x, y))
            return true;
    const int childTop = children.empty() ? top + height : children.back().bottom;
    const int childBottom = childTop + h;
    if (childBottom > bottom)
        return false;
    Line child;
    child.left = left;
    child.right = right;
    child.top = static_cast<std::int16_t>(childTop);
    child.bottom = static_cast<std::int16_t>(childBottom);
    children.push_back(child);
    return children.back().place(w, h, x, y);
}

FreeTypeFontBuffer::~FreeTypeFontBuffer()
{
    release();
}

bool FreeTypeFontBuffer::create(PixelFormat format, std::int16_t width, std::int16_t height, std::int16_t gapX,
                                std::int16_t gapY)
{
    if (mCreated)
        return true;
    mWidth = width;
    mHeight = height;
    mGapX = gapX;
    mGapY = gapY;
    mFormat = format;
    mDirty = true;
    mRoot.left = gapX;
    mRoot.top = gapY;
    mRoot.right = width;
    mRoot.bottom = height;
    auto* memory = new MemoryFontTexture(TOgreName("MemoryFontTexture_" + std::to_string(s_memoryTextureCount++)));
    if (!memory->initialise(width, height, format))
    {
        delete memory;
        return false;
    }
    mMemoryTexture = FontTexturePtr(memory);
    mCreated = true;
    return true;
}

void FreeTypeFontBuffer::release()
{
    if (!mCreated)
        return;
    mMemoryTexture.release();
    mDeviceTexture.release();
    mCreated = false;
}

void FreeTypeFontBuffer::releaseTexture()
{
    mDeviceTexture.release();
}

bool FreeTypeFontBuffer::allocate(std::int16_t width, std::int16_t height, std::int16_t& x, std::int16_t& y)
{
    std::int16_t px = 0, py = 0;
    const auto w = static_cast<std::int16_t>(width + mGapX);
    const auto h = static_cast<std::int16_t>(height + mGapY);
    if (width < 0 || height < 0 || !mRoot.place(w, h, px, py))
        return false;
    x = px;
    y = py;
    if (MemoryFontTexture* memory = memoryOf(mMemoryTexture))
        memory->fill(ColourValue(0, 0, 0, 0), Box(px, py, 0, std::min<int>(px + w, mWidth),
                                                  std::min<int>(py + h, mHeight), 1));
    setDirty();
    return true;
}

FontTexturePtr FreeTypeFontBuffer::getTexture()
{
    if (mDeviceTexture.get())
        return mDeviceTexture;
    FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
    if (!system)
        return mDeviceTexture;
    IFontTextureFactory* factory = system->getFontTextureFactory(system->getCurrentFontTextureFactory());
    if (!factory)
        return mDeviceTexture;
    const TOgreName name(std::string(factory->getName().c_str()), s_deviceTextureCount++);
    if (IFontTexture* texture = factory->createTexture(name, mWidth, mHeight, mFormat, this))
        mDeviceTexture = FontTexturePtr(texture);
    return mDeviceTexture;
}

void FreeTypeFontBuffer::setDirty()
{
    mDirty = true;
    if (FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance())
        system->setTexturesDirty();
}

void FreeTypeFontBuffer::upload()
{
    if (!mDirty || !mMemoryTexture.get())
        return;
    FontTexturePtr device = getTexture();
    if (!device.get())
        return;
    MemoryFontTexture* memory = memoryOf(mMemoryTexture);
    device->blitFromMemory(memory->lock(Box(0, 0, 0, mWidth, mHeight, 1)));
    mDirty = false;
}

void FreeTypeFontBuffer::blitFromMemory(const PixelBox& source)
{
    if (mMemoryTexture.get())
        mMemoryTexture->blitFromMemory(source);
    setDirty();
}

void FreeTypeFontBuffer::blitFromMemory(const PixelBox& source, const Box& destination)
{
    if (mMemoryTexture.get())
        mMemoryTexture->blitFromMemory(source, destination);
    setDirty();
}

void FreeTypeFontBuffer::blitToMemory(const PixelBox& destination)
{
    if (mMemoryTexture.get())
        mMemoryTexture->blitToMemory(destination);
}

void FreeTypeFontBuffer::blitToMemory(const Box& source, const PixelBox& destination)
{
    if (mMemoryTexture.get())
        mMemoryTexture->blitToMemory(source, destination);
}
} // namespace Ogre
