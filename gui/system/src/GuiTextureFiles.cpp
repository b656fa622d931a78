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
    // Holders of the engine texture besides the loader while nothing draws with it (the
    // texture manager, the GUI texture); geometry that draws it holds more.
    long holders = 0;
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

// 1 while the loader holds the engine texture.
long loaderHolds(const Ogre::TOgreName& file, const Ogre::TexturePtr& texture)
{
    Ogre::TextureLoaderManager* loader = Ogre::TextureLoaderManager::getSingletonPtr();
    if (!loader || !texture)
        return 0;
    auto found = loader->getTextures().find(file);
    return found != loader->getTextures().end() && found->second.texture == texture ? 1 : 0;
}

long holdersBesidesLoader(OgreRenderer& gui, const String& name, const Entry& entry)
{
    const Ogre::TexturePtr texture = static_cast<OgreTexture&>(gui.getTexture(name)).getOgreTexture();
    // Less this copy.
    return texture ? texture.use_count() - 1 - loaderHolds(entry.file, texture) : 0;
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
    texture.reset();  // this copy is no holder
    entry.holders = entry.arrived ? holdersBesidesLoader(*gui, name, entry) : 0;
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
        Entry& entry = it->second;
        // A file not drawn is not asked for: the loader unloads it once its use is old,
        // and the next draw asks for it again.
        if (entry.arrived && !isDrawn(it->first)) {
            ++it;
            continue;
        }
        try {
            const Ogre::TexturePtr& texture = loader->request(entry.file);
            if (texture && !entry.arrived) {
                static_cast<OgreTexture&>(gui->getTexture(it->first)).setOgreTexture(texture, false);
                entry.arrived = true;
                entry.holders = holdersBesidesLoader(*gui, it->first, entry);
            } else if (texture && !texture->isLoaded()) {
                // Unloaded while nothing drew it; drawn again now.
                texture->load();
            }
        } catch (const Ogre::Exception& e) {
            Logger::getSingleton().logEvent("GuiTextureFiles: " + String(entry.file.c_str()) + ": " +
                                                String(e.getDescription()),
                                            Errors);
        }
        ++it;
    }
}

bool GuiTextureFiles::isDrawn(const String& name)
{
    OgreRenderer* gui = renderer();
    auto found = entries().find(name);
    if (!gui || found == entries().end() || !found->second.arrived || !gui->isTextureDefined(name))
        return false;
    // CEGUI 0.8 has no per-use hook on its textures; the geometry of every window that
    // draws one holds its engine texture, so more holders than the idle ones is a use.
    return holdersBesidesLoader(*gui, name, found->second) > found->second.holders;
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
