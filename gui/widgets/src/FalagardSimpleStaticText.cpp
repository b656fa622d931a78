#include "gui/widgets/FalagardSimpleStaticText.h"

#include "engine/core/proptype/IntProperty.h"
#include "gui/widgets/property/CEGUICompositeProperty.h"
#include "gui/widgets/property/GuiMirror.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/falagard/WidgetLookFeel.h>

#include <cmath>

namespace CEGUI {
const String FalagardSimpleStaticText::TypeName("Falagard/SimpleStaticText");

FalagardSimpleStaticText::FalagardSimpleStaticText(const String& type) : FalagardStaticText(type) {}

namespace {
// The static-text renderer of a window (ours derives from it); null for others.
FalagardStaticText* rendererOf(const Window& window)
{
    return dynamic_cast<FalagardStaticText*>(window.getWindowRenderer());
}

template <class Adapter, class T>
Ogre::Property* rendererMirror(const Property& p, std::function<T(const FalagardStaticText&)> get,
                               std::function<void(FalagardStaticText&, T)> set)
{
    return new GuiMirror<Adapter, T>(
        new WindowValue<Window, T>(
            [get](const Window& w) {
                const FalagardStaticText* r = rendererOf(w);
                return r ? get(*r) : T();
            },
            [set](Window& w, T v) {
                if (FalagardStaticText* r = rendererOf(w))
                    set(*r, v);
            }),
        0, Ogre::TOgreName(std::string(p.getName().c_str())), std::string(p.getHelp().c_str()));
}
}  // namespace

Ogre::Property* FalagardSimpleStaticText::createMirror(const Property& property)
{
    if (property.getOrigin() != FalagardStaticText::TypeName)
        return nullptr;
    const String& name = property.getName();
    if (name == "TextColours")
        return rendererMirror<Ogre::CEGUIColourRectProperty, ColourRect>(
            property, [](const FalagardStaticText& r) { return r.getTextColours(); },
            [](FalagardStaticText& r, ColourRect v) { r.setTextColours(v); });
    if (name == "HorzFormatting") {
        Ogre::Property* mirror = rendererMirror<Ogre::IntProperty, int>(
            property, [](const FalagardStaticText& r) { return static_cast<int>(r.getHorizontalFormatting()); },
            [](FalagardStaticText& r, int v) { r.setHorizontalFormatting(static_cast<HorizontalTextFormatting>(v)); });
        auto* table = static_cast<Ogre::IntProperty*>(mirror);
        const char* const names[] = {"RightAligned", "HorzCentred", "HorzJustified", "WordWrapLeftAligned",
                                     "WordWrapRightAligned", "WordWrapCentred", "WordWrapJustified"};
        for (int i = 0; i < 7; ++i)
            table->addEnumValue(names[i], i + 1);
        table->addEnumValue("LeftAligned", 0);
        return mirror;
    }
    if (name == "VertFormatting") {
        Ogre::Property* mirror = rendererMirror<Ogre::IntProperty, int>(
            property, [](const FalagardStaticText& r) { return static_cast<int>(r.getVerticalFormatting()); },
            [](FalagardStaticText& r, int v) { r.setVerticalFormatting(static_cast<VerticalTextFormatting>(v)); });
        auto* table = static_cast<Ogre::IntProperty*>(mirror);
        table->addEnumValue("BottomAligned", 2);
        table->addEnumValue("VertCentred", 1);
        table->addEnumValue("TopAligned", 0);
        return mirror;
    }
    return nullptr;
}

float FalagardSimpleStaticText::pixelAligned(float x) { return std::trunc(x > 0.0f ? x + 0.5f : x - 0.5f); }

float FalagardSimpleStaticText::textTop(float areaTop, float areaHeight, float textHeight,
                                        VerticalTextFormatting formatting)
{
    switch (formatting) {
    case VTF_CENTRE_ALIGNED:
        return areaTop + pixelAligned((areaHeight - textHeight) * 0.5f);
    case VTF_BOTTOM_ALIGNED:
        return areaTop + areaHeight - textHeight;
    default:
        return areaTop;
    }
}

Rectf FalagardSimpleStaticText::getSimpleTextArea() const
{
    const WidgetLookFeel& look = getLookNFeel();
    const String name(isFrameEnabled() ? "WithFrameTextRenderArea" : "NoFrameTextRenderArea");
    if (look.isNamedAreaDefined(name))
        return look.getNamedArea(name).getArea().getPixelRect(*d_window);
    return look.getNamedArea("WithFrameTextRenderArea").getArea().getPixelRect(*d_window);
}

void FalagardSimpleStaticText::formatFor(const Sizef& size) const
{
    if (!d_window)
        return;
    if (!d_formattedRenderedString)
        setupStringFormatter();
    if (!d_formattedRenderedString)
        return;
    d_formattedRenderedString->setRenderedString(d_window->getRenderedString());
    d_formattedRenderedString->format(d_window, size);
    d_formatValid = true;
}

float FalagardSimpleStaticText::getHorizontalTextExtent() const
{
    if (!d_formatValid)
        formatFor(getSimpleTextArea().getSize());
    return d_formattedRenderedString ? d_formattedRenderedString->getHorizontalExtent(d_window) : 0.0f;
}

float FalagardSimpleStaticText::getVerticalTextExtent() const
{
    if (!d_formatValid)
        formatFor(getSimpleTextArea().getSize());
    return d_formattedRenderedString ? d_formattedRenderedString->getVerticalExtent(d_window) : 0.0f;
}

void FalagardSimpleStaticText::render()
{
    FalagardStatic::render();
    const Rectf area = getSimpleTextArea();
    if (!d_formatValid)
        formatFor(area.getSize());
    if (!d_formattedRenderedString)
        return;
    const float textHeight = d_formattedRenderedString->getVerticalExtent(d_window);
    const float top = textTop(area.top(), area.getHeight(), textHeight, d_vertFormatting);
    ColourRect colours(d_textCols);
    colours.modulateAlpha(d_window->getEffectiveAlpha());
    d_formattedRenderedString->draw(d_window, d_window->getGeometryBuffer(), Vector2f(area.left(), top), &colours,
                                    &area);
}

void FalagardSimpleStaticText::onLookNFeelAssigned()
{
    d_window->performChildWindowLayout();
    const auto invalidateAndRedraw = [this](const EventArgs&) {
        d_formatValid = false;
        d_window->invalidate();
        return true;
    };
    d_connections.push_back(d_window->subscribeEvent(Window::EventTextChanged, invalidateAndRedraw));
    d_connections.push_back(d_window->subscribeEvent(Window::EventFontChanged, invalidateAndRedraw));
    d_connections.push_back(d_window->subscribeEvent(Window::EventSized, [this](const EventArgs&) {
        d_formatValid = false;
        return true;
    }));
}

void FalagardSimpleStaticText::onLookNFeelUnassigned()
{
    for (Event::Connection& connection : d_connections)
        connection->disconnect();
    d_connections.clear();
}
}  // namespace CEGUI
