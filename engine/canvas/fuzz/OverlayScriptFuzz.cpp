// The overlay script reader against arbitrary bytes. Every template it leaves must copy
// into a live overlay with the same elements and z-order.
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/overlay/OverlayResource.h"
#include "engine/canvas/plugin/CanvasSystemPlugin.h"
#include "engine/core/log/LogManager.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreDataStream.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreRoot.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
struct Setup
{
    Ogre::Ext::LogManager logs;
    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers;
    Ogre::PropertySystem properties;
    Ogre::CanvasSystemPlugin plugin;

    Setup()
    {
        logs.Ogre::LogManager::createLog("fuzz.log", true, false, true);
        root.reset(new Ogre::Root("", "", ""));
        buffers.reset(new Ogre::DefaultHardwareBufferManager());
        plugin.initialise();
    }
    ~Setup() { plugin.shutdown(); }
};

std::size_t countElements(const Ogre::OverlayElement& element)
{
    std::size_t count = 1;
    for (const auto& entry : element.getChildren())
        count += countElements(*entry.second);
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once for the process: OGRE's singletons are not made twice.
    static Setup setup;
    Ogre::OverlayManager& manager = *setup.plugin.getOverlayManager();
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream("fuzz.overlay", const_cast<std::uint8_t*>(data), size, false, true));
    try
    {
        manager.parseScript(stream, "");
    }
    catch (const Ogre::Exception&)
    {
        // Duplicate names and missing includes or factories pass through the reader.
    }
    std::vector<Ogre::OverlayResource*> templates;
    Ogre::ResourceManager::ResourceMapIterator resources = manager.getResourceIterator();
    while (resources.hasMoreElements())
        templates.push_back(static_cast<Ogre::OverlayResource*>(resources.getNext().get()));
    int copies = 0;
    for (Ogre::OverlayResource* overlayTemplate : templates)
    {
        Ogre::Overlay* prototype = overlayTemplate->getPrototype();
        if (!prototype)
            std::abort();
        Ogre::Overlay* copy = manager.createOverlayFromTemplate(overlayTemplate->getName(),
                                                                Ogre::TOgreName("copy" + std::to_string(copies++)));
        if (countElements(*copy) != countElements(*prototype) || copy->getZOrder() != prototype->getZOrder())
            std::abort();
    }
    manager.destroyAllOverlays();
    manager.removeAll();
    return 0;
}
