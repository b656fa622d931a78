#pragma once
// GUI textures made from image files go through the texture loader: the file is fetched
// (or loaded at once when it is on disk), a late file is swapped into the GUI texture
// when it arrives, and the use is renewed every frame while windows' geometry draws
// with it. A file nothing draws is unloaded by the loader once its use is old, and
// asked for (and loaded) again when geometry draws with it again; once the imageset
// goes, the loader lets the file go the same way.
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
    // Whether some window's geometry draws with the GUI texture's file now.
    static bool isDrawn(const String& name);
};

}  // namespace CEGUI
