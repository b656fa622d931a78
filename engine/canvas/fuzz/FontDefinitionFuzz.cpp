// The font definition reader against arbitrary bytes. Every image font it leaves must
// answer each glyph it holds with that glyph's rectangle, and its code range must hold
// every code.
#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/ImageFont.h"
#include "engine/core/log/LogManager.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreRoot.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
struct Setup
{
    Ogre::Ext::LogManager logs;
    std::unique_ptr<Ogre::Root> root;
    Ogre::PropertySystem properties;

    Setup()
    {
        logs.Ogre::LogManager::createLog("fuzz.log", true, false, true);
        root.reset(new Ogre::Root("", "", ""));
        Ogre::CanvasTextSteps::defineFontClasses();
        Ogre::CanvasTextSteps::createFontManager();
    }
    ~Setup()
    {
        Ogre::CanvasTextSteps::destroyFontManager();
        Ogre::CanvasTextSteps::removeFontClassDefinitions();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once for the process: OGRE's singletons are not made twice.
    static Setup setup;
    Ogre::FontManager& manager = *Ogre::FontManager::getSingletonPtr();
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream("fuzz.fontdef", const_cast<std::uint8_t*>(data), size, false, true));
    try
    {
        manager.parseScript(stream, "");
    }
    catch (const Ogre::Exception&)
    {
        // An unknown font kind or a second font of one name is refused by exception.
    }
    for (const auto& entry : manager.getResourceIterator())
    {
        auto* font = Ogre::ImageFont::castFrom(static_cast<Ogre::OgreObject*>(
            dynamic_cast<Ogre::ImageFont*>(entry.second.get())));
        if (!font)
            continue;
        for (const auto& glyph : font->getGlyphs())
        {
            Ogre::Font::GlyphRecord record;
            if (!font->getGlyph(glyph.first, record) || record.left != glyph.second.left ||
                record.bottom != glyph.second.bottom || glyph.first < font->getFirstChar() ||
                glyph.first > font->getLastChar())
                std::abort();
        }
    }
    manager.removeAll();
    return 0;
}
