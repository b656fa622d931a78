#pragma once
// The fixture shared by the render library's tests: OGRE's root without a render
// system, the default hardware buffer manager and OGRE's default texture manager, with
// the engine log captured. OGRE's texture loads (manual ones too) read the render
// system's capabilities, so textures here are declared, never loaded.
#include "EngineTestSupport.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RenderTest
{
// OGRE's default texture manager, with textures that keep the manual flag and loader
// they are created with (its own drop them).
class TestTextureManager : public Ogre::DefaultTextureManager
{
    class KeptTexture : public Ogre::Texture
    {
    public:
        using Ogre::Texture::Texture;
        const Ogre::HardwarePixelBufferSharedPtr& getBuffer(size_t, size_t) override
        {
            static Ogre::HardwarePixelBufferSharedPtr none;
            return none;
        }

    protected:
        void createInternalResourcesImpl() override {}
        void freeInternalResourcesImpl() override {}
        void loadImpl() override {}
    };

protected:
    Ogre::Resource* createImpl(const Ogre::String& name, Ogre::ResourceHandle handle, const Ogre::String& group,
                               bool isManual, Ogre::ManualResourceLoader* loader,
                               const Ogre::NameValuePairList*) override
    {
        return new KeptTexture(this, name, handle, group, isManual, loader);
    }
};

struct OgreSetup
{
    EngineTest::CapturedEngineLog log;
    Ogre::Root root{"", "", ""};
    Ogre::DefaultHardwareBufferManager buffers;
    TestTextureManager textures;

    // OGRE's default texture manager does not register itself by type.
    OgreSetup() { Ogre::ResourceGroupManager::getSingleton()._registerResourceManager("Texture", &textures); }
    ~OgreSetup() { Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager("Texture"); }

    // Lines with exactly this text.
    std::vector<EngineTest::LoggedLine> linesWith(const std::string& text)
    {
        std::vector<EngineTest::LoggedLine> found;
        for (const EngineTest::LoggedLine& line : log.lines())
            if (line.text == text)
                found.push_back(line);
        return found;
    }
    // Lines that start with the text.
    std::vector<EngineTest::LoggedLine> linesStarting(const std::string& text)
    {
        std::vector<EngineTest::LoggedLine> found;
        for (const EngineTest::LoggedLine& line : log.lines())
            if (line.text.compare(0, text.size(), text) == 0)
                found.push_back(line);
        return found;
    }
};
} // namespace RenderTest
