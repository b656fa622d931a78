#pragma once
// Registers the client's added window types, window renderers and render effects with
// CEGUI's managers, in start-up order. Each call skips what is registered already.

namespace CEGUI {
class WidgetRegistration
{
public:
    // Window factories: after CEGUI's own types ("CEGUI/ProgressBarEx",
    // "CEGUI/IrregularImageButton", "CEGUI/CartoonImg", "CEGUI/EditboxEx").
    static void registerWindowFactories();
    // The added Falagard renderers ("Falagard/EditboxEx", "Falagard/SimpleStaticText"),
    // added when a scheme names a window-renderer set.
    static void registerWindowRenderers();
    // The "GrayRenderEffect" render effect.
    static void registerRenderEffects();
    // All three, the added window properties on every window created afterwards and the
    // GUI property registry.
    static void registerAll();
    static void unregisterAll();
};
}  // namespace CEGUI
