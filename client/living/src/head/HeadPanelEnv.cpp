#include "client/living/head/HeadPanelEnv.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/scene/IGameWorld3d.h"
#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/display/facade/IDisplayLayer.h"

#include <OgreViewport.h>

#include <algorithm>
#include <exception>

namespace
{
HeadPanelEnv::ViewportSize g_size;
HeadPanelEnv::RootAdder g_root;
HeadPanelEnv::TextMeasure g_measure;
IHeadWindows* g_windows = nullptr;
IGlobalProvider* g_provider = nullptr;
bool g_noRootLogged = false;

Ogre::IDisplayLayer* displayLayer(IGlobalProvider& provider)
{
    IGameWorld3d* world = provider.getGameWorld3d();
    return world ? world->getDisplayLayer() : nullptr;
}

struct Advance : Ogre::Font::GlyphCallback
{
    float right = 0.0f;
    void onGlyph(const Ogre::Font::GlyphRecord& glyph) override
    {
        right = std::max(right, glyph.x + glyph.advance);
    }
};
} // namespace

void HeadPanelEnv::install(IGlobalProvider& provider, IHeadWindows* windows)
{
    IGlobalProvider* registry = &provider;
    g_provider = registry;
    g_windows = windows;
    g_size = [registry](float& w, float& h)
    {
        Ogre::IDisplayLayer* layer = displayLayer(*registry);
        Ogre::Viewport* viewport = layer ? layer->getViewport() : nullptr;
        if (!viewport)
            return false;
        w = static_cast<float>(viewport->getActualWidth());
        h = static_cast<float>(viewport->getActualHeight());
        return w > 0.0f && h > 0.0f;
    };
    g_root = [registry](Ogre::OverlayElement* element)
    {
        Ogre::IDisplayLayer* layer = displayLayer(*registry);
        Ogre::Overlay* root = layer ? layer->getMainOverlay() : nullptr;
        if (!root)
            return false;
        try
        {
            root->addChild(element);
        }
        catch (const std::exception& e)
        {
            CLIENT_LOG_E("[HeadPanelEnv]element not shown: %s", e.what());
            return false;
        }
        return true;
    };
    g_measure = [](const std::string& font, const std::u16string& text, float& w, float& h)
    {
        Ogre::FontManager* fonts = Ogre::FontManager::getSingletonPtr();
        if (!fonts)
            return false;
        try
        {
            Ogre::Font::FontPtr found = fonts->getFont(Ogre::TOgreName(font));
            if (!found)
                return false;
            found->load();
            Advance advance;
            found->forEachGlyph(text, advance);
            w = advance.right;
            h = found->getLineHeight();
            return true;
        }
        catch (const std::exception& e)
        {
            CLIENT_LOG_E("[HeadPanelEnv]font %s cannot measure: %s", font.c_str(), e.what());
            return false;
        }
    };
}

void HeadPanelEnv::reset()
{
    g_size = nullptr;
    g_root = nullptr;
    g_measure = nullptr;
    g_windows = nullptr;
    g_provider = nullptr;
}

void HeadPanelEnv::setViewportSize(ViewportSize size)
{
    g_size = std::move(size);
}
void HeadPanelEnv::setRootAdder(RootAdder adder)
{
    g_root = std::move(adder);
}
void HeadPanelEnv::setTextMeasure(TextMeasure measure)
{
    g_measure = std::move(measure);
}
void HeadPanelEnv::setWindows(IHeadWindows* windows)
{
    g_windows = windows;
}
void HeadPanelEnv::setProvider(IGlobalProvider* provider)
{
    g_provider = provider;
}

bool HeadPanelEnv::viewportSize(float& width, float& height)
{
    width = 0.0f;
    height = 0.0f;
    return g_size && g_size(width, height);
}

bool HeadPanelEnv::addToRoot(Ogre::OverlayElement* element)
{
    if (element && g_root && g_root(element))
        return true;
    if (!g_noRootLogged)
    {
        g_noRootLogged = true;
        CLIENT_LOG_E("[HeadPanelEnv]no overlay root; head panels are not drawn");
    }
    return false;
}

bool HeadPanelEnv::measureText(const std::string& font, const std::u16string& text, float& width,
                               float& height)
{
    width = 0.0f;
    height = 0.0f;
    return g_measure && g_measure(font, text, width, height);
}

IHeadWindows* HeadPanelEnv::windows()
{
    return g_windows;
}
IGlobalProvider* HeadPanelEnv::provider()
{
    return g_provider;
}
