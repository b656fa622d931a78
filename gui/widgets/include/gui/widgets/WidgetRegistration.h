#pragma once
// Registers the client's added window types, window renderers and render effects with
// CEGUI's managers, in start-up order. Each call skips what is registered already.
#include <CEGUI/String.h>

#include <vector>

namespace CEGUI {
class WidgetRegistration
{
public:
    // Window factories: after CEGUI's own types ("CEGUI/ProgressBarEx",
    // "CEGUI/IrregularImageButton", "CEGUI/CartoonImg", "CEGUI/EditboxEx").
    static void registerWindowFactories();
    // The added Falagard renderers ("Falagard/EditboxEx", "Falagard/SimpleStaticText"),
    // added when a scheme names a window-renderer set; with names, only those among them.
    static void registerWindowRenderers(const std::vector<String>& only = {});
    // The "GrayRenderEffect" render effect.
    static void registerRenderEffects();
    // What the GUI start adds once the System exists: the GUI property registry, the window
    // factories, the render effects and the added window properties on every window
    // created afterwards. The renderers come with the scheme.
    static void registerWithSystem();
    // registerWithSystem and the renderers, for hosts without a scheme pass.
    static void registerAll();
    static void unregisterAll();
};
}  // namespace CEGUI
