#include "gui/system/GuiTextureFiles.h"

#include "gui/system/TextureLoaderManager.h"

#include "XmlElementCollector.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/RendererModules/Ogre/Texture.h>

#include <OgreException.h>

#include <vector>

namespace CEGUI {
namespace {
struct Entry
{
    Ogre::TOgreName file;
    bool arrived = false;
};

std::map<String, Entry>& entries()
{
    static std::map<String, Entry> made;
    return made;
}

OgreRenderer* renderer()
{
    System* system = System::getSingletonPtr();
    return system ? dynamic_cast<OgreRenderer*>(system->getRenderer()) : nullptr;
}

}  // namespace

bool GuiTextureFiles::create(const String& name, const String& filename)
{
    Ogre::TextureLoaderManager* loader = Ogre::TextureLoaderManager::getSingletonPtr();
    OgreRenderer* gui = renderer();
    if (!loader || !gui || gui->isTextureDefined(name))
        return false;
    const Ogre::TOgreName file(filename.c_str());
    Ogre::TexturePtr texture;
    try {
        texture = loader->request(file);
    } catch (const Ogre::Exception& e) {
        Logger::getSingleton().logEvent("GuiTextureFiles: " + filename + ": " + String(e.getDescription()), Errors);
        return false;
    }
    Entry entry;
    entry.file = file;
    if (texture) {
        gui->createTexture(name, texture, false);
        entry.arrived = true;
    } else {
        // Drawn empty until the file arrives.
        gui->createTexture(name);
    }
    entries()[name] = entry;
    return true;
}

int GuiTextureFiles::createSchemeTextures(const String& schemeFile, const String& resourceGroup)
{
    XmlElementCollector scheme("Imageset", Scheme::getDefaultResourceGroup());
    if (!scheme.parse(schemeFile, resourceGroup, "GuiTextureFiles"))
        return 0;
    int made = 0;
    for (const XMLAttributes& entry : scheme.found) {
        const String file = entry.getValueAsString("filename");
        const String group = entry.getValueAsString("resourceGroup");
        XmlElementCollector imagesets("Imageset", ImageManager::getImagesetDefaultResourceGroup());
        if (file.empty() || !imagesets.parse(file, group, "GuiTextureFiles"))
            continue;
        for (const XMLAttributes& imageset : imagesets.found) {
            const String name = imageset.getValueAsString("name");
            const String image = imageset.getValueAsString("imagefile");
            if (!name.empty() && !image.empty() && create(name, image))
                ++made;
        }
    }
    return made;
}

void GuiTextureFiles::update()
{
    Ogre::TextureLoaderManager* loader = Ogre::TextureLoaderManager::getSingletonPtr();
    OgreRenderer* gui = renderer();
    if (!loader || !gui)
        return;
    for (auto it = entries().begin(); it != entries().end();) {
        if (!gui->isTextureDefined(it->first)) {
            // Its imageset went: the loader lets the file go once its use is old.
            it = entries().erase(it);
            continue;
        }
        try {
            const Ogre::TexturePtr& texture = loader->request(it->second.file);
            if (texture && !it->second.arrived) {
                static_cast<OgreTexture&>(gui->getTexture(it->first)).setOgreTexture(texture, false);
                it->second.arrived = true;
            }
        } catch (const Ogre::Exception& e) {
            Logger::getSingleton().logEvent("GuiTextureFiles: " + String(it->second.file.c_str()) + ": " +
                                                String(e.getDescription()),
                                            Errors);
        }
        ++it;
    }
}

void GuiTextureFiles::clear()
{
    entries().clear();
}

bool GuiTextureFiles::isWaiting(const String& name)
{
    auto found = entries().find(name);
    return found != entries().end() && !found->second.arrived;
}

}  // namespace CEGUI
