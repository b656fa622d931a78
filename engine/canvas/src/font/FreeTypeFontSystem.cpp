#include "engine/canvas/font/FreeTypeFontSystem.h"

#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/FreeTypeCharRenderable.h"
#include "engine/canvas/font/FreeTypeLibrary.h"
#include "engine/canvas/font/FreeTypeLogicalFont.h"
#include "engine/canvas/font/FreeTypePhysicalFont.h"
#include "engine/canvas/font/IFontTextureFactory.h"
#include "engine/canvas/font/IResourceProvider.h"
#include "engine/canvas/font/MemoryFontTextureFactory.h"
#include "engine/canvas/font/OgreFontTextureFactory.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/memory/EngineMemory.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <cstdlib>
#include <cstring>

namespace Ogre
{
IFontSystem* IFontSystem::msSingleton = nullptr;
FreeTypeFontSystem* FreeTypeFontSystem::msInstance = nullptr;

IFontSystem::IFontSystem()
{
    msSingleton = this;
}

IFontSystem::~IFontSystem()
{
    if (msSingleton == this)
        msSingleton = nullptr;
}


FreeTypeFontSystem::FreeTypeFontSystem() : mCurrentFactory("OgreFontTexture") {}

FreeTypeFontSystem::~FreeTypeFontSystem()
{
    shutdown();
    if (msInstance == this)
        msInstance = nullptr;
}

bool FreeTypeFontSystem::createInstance(IResourceProvider* provider)
{
    if (msInstance)
    {
        // The running system keeps its own provider; this one would be lost.
        delete provider;
        return true;
    }
    msInstance = new FreeTypeFontSystem();
    try
    {
        return msInstance->initialise(provider);
    }
    catch (...)
    {
        delete msInstance;
        msInstance = nullptr;
        delete provider;
        throw;
    }
}

void FreeTypeFontSystem::destroyInstance()
{
    if (!msInstance)
        return;
    msInstance->shutdown();
    delete msInstance;
    msInstance = nullptr;
}

FT_LibraryRec_* FreeTypeFontSystem::getLibrary() const
{
    return mLibrary ? mLibrary->get() : nullptr;
}

bool FreeTypeFontSystem::initFreeType()
{
    if (mLibrary)
        return true;
    mLibrary = FreeTypeLibrary::create();
    if (!mLibrary)
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "初始化 FreeType 失败！",
                      "FreeTypeFontManager::FreeTypeFontManager");
    return true;
}

bool FreeTypeFontSystem::initialise(IResourceProvider* provider)
{
    if (mInitialised)
        return true;
    initFreeType();
    mProvider = provider;
    addFontTextureFactory(new MemoryFontTextureFactory());
    addFontTextureFactory(new OgreFontTextureFactory());
    mInitialised = true;
    return true;
}

void FreeTypeFontSystem::shutdown()
{
    if (!mInitialised)
        return;
    mFontBuffers.clear();
    mLogicalFonts.clear();
    mPhysicalFonts.clear();
    for (auto& entry : mFactories)
        delete entry.second;
    mFactories.clear();
    // Fonts still held elsewhere keep the library until they go.
    mLibrary.reset();
    delete mProvider;
    mProvider = nullptr;
    mInitialised = false;
}

PhysicalFontPtr FreeTypeFontSystem::createPhysicalFont(const TOgreName& name, const Ext::DataStreamPtr& stream)
{
    if (!stream)
        return PhysicalFontPtr();
    auto found = mPhysicalFonts.find(name);
    if (found != mPhysicalFonts.end())
        return found->second;
    auto* font = new FreeTypePhysicalFont(name, this);
    PhysicalFontPtr result(font);
    if (!font->load(stream))
        return PhysicalFontPtr();
    mPhysicalFonts[font->getName()] = result;
    return result;
}

PhysicalFontPtr FreeTypeFontSystem::loadPhysicalFont(const TOgreName& name, const std::string& fileName)
{
    auto found = mPhysicalFonts.find(name);
    if (found != mPhysicalFonts.end())
        return found->second;
    if (!mProvider)
        return PhysicalFontPtr();
    return createPhysicalFont(name, mProvider->openResource(fileName));
}

void FreeTypeFontSystem::removePhysicalFont(const PhysicalFontPtr& font)
{
    if (!font.get())
        return;
    mPhysicalFonts.erase(font->getName());
}

PhysicalFontPtr FreeTypeFontSystem::getPhysicalFont(const TOgreName& name) const
{
    auto found = mPhysicalFonts.find(name);
    return found != mPhysicalFonts.end() ? found->second : PhysicalFontPtr();
}

void FreeTypeFontSystem::addFontTextureFactory(IFontTextureFactory* factory)
{
    if (!factory)
        return;
    const TOgreName& name = factory->getName();
    if (mFactories.count(name))
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM, "字体纹理工厂[" + name.toString() + "]已经存在！",
                      "FreeTypeFontManager::addFontTextureFactory");
    mFactories[name] = factory;
}

void FreeTypeFontSystem::removeFontTextureFactoryByName(const TOgreName& name)
{
    removeFontTextureFactory(getFontTextureFactory(name));
}

void FreeTypeFontSystem::removeFontTextureFactory(IFontTextureFactory* factory)
{
    if (!factory)
        return;
    auto found = mFactories.find(factory->getName());
    if (found == mFactories.end())
        return;
    delete found->second;
    mFactories.erase(found);
}

IFontTextureFactory* FreeTypeFontSystem::getFontTextureFactory(const TOgreName& name) const
{
    auto found = mFactories.find(name);
    return found != mFactories.end() ? found->second : nullptr;
}

void FreeTypeFontSystem::setCurrentFontTextureFactory(const TOgreName& name)
{
    if (name == mCurrentFactory)
        return;
    mCurrentFactory = name;
    for (FontBufferPtr& buffer : mFontBuffers)
        buffer->releaseTexture();
    if (name.isNone())
        if (FontManager* fonts = FontManager::getSingletonPtr())
            fonts->unloadAll(true);
}

LogicalFontPtr FreeTypeFontSystem::createLogicalFont(const LogicalFontInfo& info)
{
    auto found = mLogicalFonts.find(info.getName());
    if (found != mLogicalFonts.end())
        return found->second;
    PhysicalFontPtr physical = getPhysicalFont(info.fontFamilyName);
    if (!physical.get())
        return LogicalFontPtr();
    auto* font = new FreeTypeLogicalFont(this, physical);
    LogicalFontPtr result(font);
    font->initialise(info);
    mLogicalFonts[info.getName()] = result;
    return result;
}

LogicalFontPtr FreeTypeFontSystem::getLogicalFont(const TOgreName& name) const
{
    auto found = mLogicalFonts.find(name);
    return found != mLogicalFonts.end() ? found->second : LogicalFontPtr();
}

void FreeTypeFontSystem::releaseLogicalFont(const LogicalFontPtr& font)
{
    if (!font.get())
        return;
    auto found = mLogicalFonts.find(font->getFontInfo().getName());
    if (found != mLogicalFonts.end() && font.getUseCount() <= 2)
        mLogicalFonts.erase(found);
}

void FreeTypeFontSystem::updateFontTextures()
{
    if (!mTexturesDirty)
        return;
    for (FontBufferPtr& buffer : mFontBuffers)
        buffer->upload();
    mTexturesDirty = false;
}

void FreeTypeFontSystem::notifyFontBuffers()
{
    for (FontBufferPtr& buffer : mFontBuffers)
        buffer->notify();
}

FontBufferPtr FreeTypeFontSystem::createFontBuffer()
{
    FontBufferPtr buffer(new FreeTypeFontBuffer());
    if (!buffer->create(PF_A4R4G4B4, PAGE_SIZE, PAGE_SIZE, PAGE_GAP, PAGE_GAP))
        return FontBufferPtr();
    mFontBuffers.push_back(buffer);
    return buffer;
}

CharRenderablePtr FreeTypeFontSystem::allocateCharRenderable(std::int16_t width, std::int16_t height)
{
    // No page, a fresh one included, holds more than its size less a gap on each side.
    if (width < 0 || height < 0 || width > PAGE_SIZE - 2 * PAGE_GAP || height > PAGE_SIZE - 2 * PAGE_GAP)
        return CharRenderablePtr();
    auto make = [width, height](FreeTypeFontBuffer* page, std::int16_t x, std::int16_t y) {
        auto* character = new FreeTypeCharRenderable();
        character->page = page;
        character->x = x;
        character->y = y;
        character->width = width;
        character->height = height;
        return CharRenderablePtr(character);
    };
    std::int16_t x = 0, y = 0;
    for (FontBufferPtr& buffer : mFontBuffers)
        if (buffer->allocate(width, height, x, y))
            return make(buffer.get(), x, y);
    FontBufferPtr page = createFontBuffer();
    if (!page.get() || !page->allocate(width, height, x, y))
        return CharRenderablePtr();
    return make(page.get(), x, y);
}
} // namespace Ogre
