#pragma once
// GUI textures made from image files go through the texture loader: the file is fetched
// (or loaded at once when it is on disk), a late file is swapped into the GUI texture
// when it arrives, and the use is renewed every frame for as long as the GUI texture
// exists. CEGUI 0.8 has no per-use hook on its textures, so "in use" means "its
// imageset is loaded": once the imageset goes, the loader unloads the file ten seconds
// later.
#include <CEGUI/String.h>

#include <map>

namespace CEGUI {

class GuiTextureFiles
{
public:
    // Makes the GUI texture name from the file; false (nothing made) without a texture
    // loader or when the file cannot be loaded.
    static bool create(const String& name, const String& filename);
    // Makes the textures of the scheme's imagesets before CEGUI loads them, so CEGUI's
    // imageset reader takes the existing texture. Returns how many it made.
    static int createSchemeTextures(const String& schemeFile, const String& resourceGroup);
    // Once a frame, after the loader's own update.
    static void update();
    // Forgets every texture (the GUI is going).
    static void clear();
    static bool isWaiting(const String& name);
};

}  // namespace CEGUI
