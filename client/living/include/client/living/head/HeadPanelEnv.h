#pragma once
#include <functional>
#include <string>

class IGlobalProvider;
class IHeadWindows;
namespace Ogre
{
class OverlayElement;
}

// What every head panel needs of the screen: the main viewport's pixel size, the display
// layer's overlay root, text measuring in an engine font, the GUI windows and the client
// registry. Start-up installs the engine-backed forms; tests install their own.
class HeadPanelEnv
{
public:
    using ViewportSize = std::function<bool(float& width, float& height)>;
    using RootAdder = std::function<bool(Ogre::OverlayElement* element)>;
    using TextMeasure =
        std::function<bool(const std::string& font, const std::u16string& text, float& width, float& height)>;

    // The engine-backed forms over the provider's display layer.
    static void install(IGlobalProvider& provider, IHeadWindows* windows);
    static void reset();

    static void setViewportSize(ViewportSize size);
    static void setRootAdder(RootAdder adder);
    static void setTextMeasure(TextMeasure measure);
    static void setWindows(IHeadWindows* windows);
    static void setProvider(IGlobalProvider* provider);

    // False (and 0 x 0) without a viewport.
    static bool viewportSize(float& width, float& height);
    // Hands an element to the overlay root; false (logged) without one.
    static bool addToRoot(Ogre::OverlayElement* element);
    static bool measureText(const std::string& font, const std::u16string& text, float& width, float& height);
    static IHeadWindows* windows();
    static IGlobalProvider* provider();
};
