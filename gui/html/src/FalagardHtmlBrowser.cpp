#include "gui/html/FalagardHtmlBrowser.h"

#include "gui/html/HtmlBrowser.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/TplWindowRendererProperty.h>

namespace CEGUI {

const String FalagardHtmlBrowser::TypeName("Falagard/HtmlBrowser");

FalagardHtmlBrowser::FalagardHtmlBrowser(const String& type) : WindowRenderer(type, "Window")
{
    CEGUI_DEFINE_WINDOW_RENDERER_PROPERTY(FalagardHtmlBrowser, bool, "FrameEnabled",
                                          "Whether the browser draws its frame. Value is either \"True\" or \"False\".",
                                          &FalagardHtmlBrowser::setFrameEnabled,
                                          &FalagardHtmlBrowser::isFrameEnabled, true);
}

void FalagardHtmlBrowser::setFrameEnabled(bool enabled)
{
    if (d_frameEnabled == enabled)
        return;
    d_frameEnabled = enabled;
    d_window->invalidate();
    d_window->performChildWindowLayout();
}

void FalagardHtmlBrowser::render()
{
    if (!d_lookAssigned)
        return;
    const WidgetLookFeel& look = getLookNFeel();
    const bool enabled = !d_window->isDisabled();
    const String state = enabled ? "Enabled" : "Disabled";
    if (d_frameEnabled && look.isStateImageryPresent(state + "Frame"))
        look.getStateImagery(state + "Frame").render(*d_window);
    if (look.isStateImageryPresent(state))
        look.getStateImagery(state).render(*d_window);
}

Rectf FalagardHtmlBrowser::getUnclippedInnerRect() const
{
    if (!d_lookAssigned)
        return Rectf(0.0f, 0.0f, 0.0f, 0.0f);
    const WidgetLookFeel& look = getLookNFeel();
    const String areaName = d_frameEnabled ? "WithFrame" : "NoFrame";
    const Rectf outer = d_window->getUnclippedOuterRect().get();
    Rectf area = look.isNamedAreaDefined(areaName) ? look.getNamedArea(areaName).getArea().getPixelRect(*d_window, outer)
                                                   : outer;
    auto* browser = dynamic_cast<HtmlBrowser*>(d_window);
    if (!browser)
        return area;
    if (browser->isChild(HtmlBrowser::VertScrollbarName)) {
        const Window* bar = browser->getChild(HtmlBrowser::VertScrollbarName);
        const WidgetComponent* component = look.findWidgetComponent(HtmlBrowser::VertScrollbarName);
        if (bar->isVisible() && component) {
            if (component->getHorizontalWidgetAlignment() == HA_LEFT)
                area.d_min.d_x += bar->getPixelSize().d_width;
            else if (component->getHorizontalWidgetAlignment() == HA_RIGHT)
                area.d_max.d_x -= bar->getPixelSize().d_width;
        }
    }
    if (browser->isChild(HtmlBrowser::HorzScrollbarName)) {
        const Window* bar = browser->getChild(HtmlBrowser::HorzScrollbarName);
        const WidgetComponent* component = look.findWidgetComponent(HtmlBrowser::HorzScrollbarName);
        if (bar->isVisible() && component) {
            if (component->getVerticalWidgetAlignment() == VA_TOP)
                area.d_min.d_y += bar->getPixelSize().d_height;
            else if (component->getVerticalWidgetAlignment() == VA_BOTTOM)
                area.d_max.d_y -= bar->getPixelSize().d_height;
        }
    }
    return area;
}

void FalagardHtmlBrowser::performChildWindowLayout()
{
    if (auto* browser = dynamic_cast<HtmlBrowser*>(d_window))
        browser->placeHtmlCtrl();
}
}  // namespace CEGUI
