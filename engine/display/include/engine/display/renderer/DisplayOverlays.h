#pragma once
#include <string>

namespace Ogre
{
class Overlay;
class Viewport;

// The renderer's overlays ("DisplayLayerOverlay", "DebugOverlay") from the canvas
// system's overlay manager; null when the canvas system is not running. The debug
// overlay holds the text element "StText" in "DefaultFont".
class DisplayOverlays
{
public:
    static Overlay* create(const std::string& name);
    static Overlay* createDebugOverlay(Viewport* viewport);
    static void destroy(const std::string& name);
    static void bind(Overlay* overlay, Viewport* viewport);
    static void setVisible(Overlay* overlay, bool visible);
    static bool isVisible(const Overlay* overlay);
    static void setDebugText(Overlay* debugOverlay, const std::string& text);
};
} // namespace Ogre
