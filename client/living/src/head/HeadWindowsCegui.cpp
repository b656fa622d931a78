#include "HeadWindowsCegui.h"

#include "client/core/log/Client.h"
#include "gui/bridge/GuiString.h"
#include "gui/bridge/GuiWindows.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlItemEventArgs.h"

#include <CEGUI/CEGUI.h>

#include <exception>

namespace
{
CEGUI::Window* asWindow(HeadWindow* w)
{
    return reinterpret_cast<CEGUI::Window*>(w);
}
HeadWindow* asHead(CEGUI::Window* w)
{
    return reinterpret_cast<HeadWindow*>(w);
}

CEGUI::Window* rootSheet()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    return system ? system->getDefaultGUIContext().getRootWindow() : nullptr;
}

template <class F> bool guarded(const char* what, F&& f)
{
    try
    {
        f();
        return true;
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[HeadWindows::%s]%s", what, e.getMessage().c_str());
    }
    catch (const std::exception& e)
    {
        CLIENT_LOG_E("[HeadWindows::%s]%s", what, e.what());
    }
    return false;
}
} // namespace

HeadWindow* HeadWindowsCegui::create(const std::string& type, const std::string& name)
{
    CEGUI::WindowManager* manager = CEGUI::WindowManager::getSingletonPtr();
    if (!manager)
        return nullptr;
    CEGUI::Window* window = nullptr;
    guarded("create", [&] { window = manager->createWindow(type, ""); });
    if (window && !name.empty())
        if (CEGUI::GuiWindows* names = CEGUI::guiWindowsInstance())
            if (!names->registerName(name, window))
                CLIENT_LOG_E("[HeadWindows::create]the name %s is taken; the window keeps its own",
                             name.c_str());
    return asHead(window);
}

void HeadWindowsCegui::destroy(HeadWindow* window)
{
    CEGUI::WindowManager* manager = CEGUI::WindowManager::getSingletonPtr();
    if (manager && window)
        guarded("destroy", [&] { manager->destroyWindow(asWindow(window)); });
}

bool HeadWindowsCegui::setProperty(HeadWindow* window, const std::string& key, const std::string& value)
{
    return window && guarded("setProperty", [&] { asWindow(window)->setProperty(key, value); });
}

void HeadWindowsCegui::setVisible(HeadWindow* window, bool visible)
{
    if (window)
        asWindow(window)->setVisible(visible);
}

bool HeadWindowsCegui::isVisible(HeadWindow* window)
{
    return window && asWindow(window)->isVisible();
}

void HeadWindowsCegui::activate(HeadWindow* window)
{
    if (window)
        guarded("activate", [&] { asWindow(window)->activate(); });
}

void HeadWindowsCegui::addChild(HeadWindow* parent, HeadWindow* child)
{
    if (parent && child)
        guarded("addChild", [&] { asWindow(parent)->addChild(asWindow(child)); });
}

void HeadWindowsCegui::addToRoot(HeadWindow* window)
{
    CEGUI::Window* root = rootSheet();
    if (root && window)
        guarded("addToRoot", [&] { root->addChild(asWindow(window)); });
}

void HeadWindowsCegui::setPixelSize(HeadWindow* window, float width, float height)
{
    if (window)
        asWindow(window)->setSize(CEGUI::USize(CEGUI::UDim(0, width), CEGUI::UDim(0, height)));
}

bool HeadWindowsCegui::pixelSize(HeadWindow* window, float& width, float& height)
{
    if (!window)
        return false;
    const CEGUI::Sizef size = asWindow(window)->getPixelSize();
    width = size.d_width;
    height = size.d_height;
    return true;
}

bool HeadWindowsCegui::rootPixelSize(float& width, float& height)
{
    CEGUI::Window* root = rootSheet();
    if (!root)
        return false;
    const CEGUI::Sizef size = root->getPixelSize();
    width = size.d_width;
    height = size.d_height;
    return true;
}

void HeadWindowsCegui::setPosition(HeadWindow* window, float scaleX, float offsetX, float scaleY,
                                   float offsetY)
{
    if (window)
        asWindow(window)->setPosition(
            CEGUI::UVector2(CEGUI::UDim(scaleX, offsetX), CEGUI::UDim(scaleY, offsetY)));
}

void HeadWindowsCegui::setAlpha(HeadWindow* window, float alpha)
{
    if (window)
        asWindow(window)->setAlpha(alpha);
}

bool HeadWindowsCegui::addHtml(HeadWindow* window, const std::string& html)
{
    auto* control = window ? dynamic_cast<CEGUI::HtmlCtrl*>(asWindow(window)) : nullptr;
    return control && guarded("addHtml", [&] { control->addHtmlString(html); });
}

void HeadWindowsCegui::setWrapping(HeadWindow* window, bool wrap)
{
    if (auto* control = window ? dynamic_cast<CEGUI::HtmlCtrl*>(asWindow(window)) : nullptr)
        control->setNoWrap(!wrap);
}

bool HeadWindowsCegui::addFilteredHtml(HeadWindow* window, const std::string& html, std::int32_t mask)
{
    auto* control = window ? dynamic_cast<CEGUI::HtmlCtrl*>(asWindow(window)) : nullptr;
    return control && guarded("addFilteredHtml", [&] { control->addFilteredHtmlString(html, mask); });
}

bool HeadWindowsCegui::contentSize(HeadWindow* window, float& width, float& height)
{
    auto* control = window ? dynamic_cast<CEGUI::HtmlCtrl*>(asWindow(window)) : nullptr;
    if (!control)
        return false;
    const CEGUI::Sizef size = control->getContentSize();
    width = size.d_width;
    height = size.d_height;
    return true;
}

float HeadWindowsCegui::textExtent(HeadWindow* window, const std::string& text)
{
    const CEGUI::Font* font = window ? asWindow(window)->getFont() : nullptr;
    float extent = 0.0f;
    if (font)
        guarded("textExtent", [&] { extent = font->getTextExtent(CEGUI::toCEGUIString(text)); });
    return extent;
}

void HeadWindowsCegui::onLinkClicked(HeadWindow* window, std::function<bool(std::int32_t id)> callback)
{
    if (!window || !callback)
        return;
    guarded("onLinkClicked",
            [&]
            {
                asWindow(window)->subscribeEvent(
                    CEGUI::HtmlCtrl::EventButtonClicked,
                    CEGUI::Event::Subscriber(
                        [callback](const CEGUI::EventArgs& args)
                        { return callback(static_cast<const CEGUI::HtmlItemEventArgs&>(args).id); }));
            });
}
