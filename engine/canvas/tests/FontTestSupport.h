#pragma once
// The font tests' fixture: OGRE's root (no render system), the engine's archives with
// Debian's font folders as resource locations, a property system, the font classes'
// property sets, the LogicalFontInfo factory and the font system with the engine's
// resource provider, in a fresh working folder that has "config/".
#include "RenderTestSupport.h"

#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreDataStream.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace FontTest
{
constexpr const char* DEJAVU_FOLDER = "/usr/share/fonts/truetype/dejavu";
constexpr const char* WQY_FOLDER = "/usr/share/fonts/truetype/wqy";

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

struct FontServices
{
    EngineTest::ScopedWorkDir folder;
    RenderTest::OgreSetup ogre;
    Ogre::Ext::FileSystemArchiveFactory fileSystem;
    Ogre::Ext::ArchiveManager archives;
    Ogre::BaseResourceGroupManager resources;
    Ogre::PropertySystem properties;

    explicit FontServices(bool withFontSystem = true)
    {
        std::filesystem::create_directory("config");
        archives.addArchiveFactory(&fileSystem);
        resources.addResourceLocation(DEJAVU_FOLDER, "FileSystem");
        resources.addResourceLocation(WQY_FOLDER, "FileSystem");
        Ogre::CanvasTextSteps::defineFontClasses();
        Ogre::CanvasTextSteps::registerLogicalFontInfoFactory();
        if (withFontSystem)
        {
            Ogre::CanvasTextSteps::createFontSystem();
            // Pages live in main memory: there is no render system here.
            system()->setCurrentFontTextureFactory(Ogre::TOgreName("MemoryFontTexture"));
        }
    }
    ~FontServices()
    {
        Ogre::CanvasTextSteps::destroyFontManager();
        Ogre::CanvasTextSteps::destroyFontSystem();
        Ogre::CanvasTextSteps::unregisterLogicalFontInfoFactory();
        Ogre::CanvasTextSteps::removeFontClassDefinitions();
    }
    Ogre::FreeTypeFontSystem* system() { return Ogre::FreeTypeFontSystem::getInstance(); }
};

inline Ogre::DataStreamPtr textStream(const std::string& name, const std::string& text)
{
    return Ogre::DataStreamPtr(new Ogre::MemoryDataStream(name, const_cast<char*>(text.data()), text.size(), false,
                                                          true));
}
} // namespace FontTest
