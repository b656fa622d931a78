#pragma once

namespace Ogre
{
// The canvas system plug-in's steps for text, in the plug-in's order: property sets of
// the font classes, the LogicalFontInfo factory, the font system with its resource
// provider, the "Text3D" movable-object factory, the font manager; and their reverse.
class CanvasTextSteps
{
public:
    static void defineFontClasses();
    static void registerLogicalFontInfoFactory();
    static bool createFontSystem();
    static void createText3DFactory();
    static void createFontManager();

    static void destroyFontManager();
    static void destroyText3DFactory();
    static void destroyFontSystem();
    static void unregisterLogicalFontInfoFactory();
    static void removeFontClassDefinitions();
};
} // namespace Ogre
