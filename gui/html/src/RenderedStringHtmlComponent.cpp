#include "gui/html/RenderedStringHtmlComponent.h"

#include "gui/html/HtmlText.h"
#include "gui/html/HtmlWindowRenderer.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

RenderedStringHtmlComponent::RenderedStringHtmlComponent() = default;

RenderedStringHtmlComponent::~RenderedStringHtmlComponent()
{
    if (d_sizedConnection.isValid() && d_sizedConnection->connected())
        d_sizedConnection->disconnect();
}

void RenderedStringHtmlComponent::setHtmlText(const String& text, const Font* font, const ColourRect*,
                                              const Window* window)
{
    if (d_sizedConnection.isValid() && d_sizedConnection->connected())
        d_sizedConnection->disconnect();
    d_window = nullptr;
    d_renderInterface = std::make_shared<HtmlWindowRenderer>(const_cast<Window*>(window));
    d_document = std::make_shared<Ogre::HtmlDocument>();
    d_document->setRenderInterface(d_renderInterface.get());
    d_fontGiven = font != nullptr;
    // Text cannot be laid out without a text font: fall back to the window's or default.
    const Font* textFont = font ? font : d_renderInterface->findFont(std::u16string());
    d_document->setDefaultFont(textFont ? toHtmlString(textFont->getName()) : std::u16string(),
                               Ogre::HtmlColour::white());
    d_document->setHtml(toHtmlString(text));
    if (window)
        bindWindow(window);
    else
        relayout();
}

void RenderedStringHtmlComponent::subscribeSized(const Window* window) const
{
    d_window = window;
    // Each copy keeps its own subscription: destroying one leaves the others resizing.
    d_sizedConnection = const_cast<Window*>(window)->subscribeEvent(
        Element::EventSized, [this](const EventArgs& args) { return onWindowSized(args); });
}

void RenderedStringHtmlComponent::bindWindow(const Window* window) const
{
    subscribeSized(window);
    d_renderInterface->setWindow(const_cast<Window*>(window));
    if (!d_fontGiven && window->getFont())
        d_document->setDefaultFont(toHtmlString(window->getFont()->getName()), Ogre::HtmlColour::white());
    relayout();
}

bool RenderedStringHtmlComponent::onWindowSized(const EventArgs&) const
{
    relayout();
    if (d_window)
        const_cast<Window*>(d_window)->invalidate();
    return true;
}

void RenderedStringHtmlComponent::relayout() const
{
    if (!d_document)
        return;
    d_document->setFilterMask(-1);
    const int width =
        d_window ? static_cast<int>(d_window->getUnclippedInnerRect().get().getWidth()) : kUnboundWidth;
    d_document->setWidth(width);
    d_document->rebuildCells();
    d_document->layout(true);
}

void RenderedStringHtmlComponent::draw(const Window* ref_wnd, GeometryBuffer& buffer, const Vector2f& position,
                                       const ColourRect* mod_colours, const Rectf*, float, float) const
{
    if (!d_document)
        return;
    if (!d_window && ref_wnd)
        bindWindow(ref_wnd);
    d_renderInterface->setOffset(position);
    d_renderInterface->setClipRect(nullptr);
    d_renderInterface->setColours(mod_colours ? *mod_colours : ColourRect(Colour(1.0f, 1.0f, 1.0f, 1.0f)));
    d_renderInterface->setGeometryBuffer(&buffer);
    d_document->draw(0, 2147483647);
}

Sizef RenderedStringHtmlComponent::getPixelSize(const Window* ref_wnd) const
{
    if (!d_document)
        return Sizef(0.0f, 0.0f);
    if (!d_window && ref_wnd)
        bindWindow(ref_wnd);
    const Ogre::HtmlContainerCell* root = d_document->getRootCell();
    return Sizef(static_cast<float>(root ? root->getContentWidth() : 0),
                 static_cast<float>(d_document->getContentHeight()));
}

RenderedStringComponent* RenderedStringHtmlComponent::split(const Window*, float, bool)
{
    CEGUI_THROW(InvalidRequestException(
        "RenderedStringHtmlComponent::split: this component does not support being split."));
}

RenderedStringComponent* RenderedStringHtmlComponent::clone() const
{
    auto* copy = new RenderedStringHtmlComponent();
    copy->d_document = d_document;
    copy->d_renderInterface = d_renderInterface;
    copy->d_fontGiven = d_fontGiven;
    if (d_window)
        copy->subscribeSized(d_window);
    return copy;
}
}  // namespace CEGUI
