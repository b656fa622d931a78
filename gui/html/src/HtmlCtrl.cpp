#include "gui/html/HtmlCtrl.h"

#include "gui/html/HtmlEventRouter.h"
#include "gui/html/HtmlInputCell.h"
#include "gui/html/HtmlText.h"
#include "gui/html/HtmlWindowRenderer.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/TagFilter.h"
#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace CEGUI {

const String HtmlCtrl::WidgetTypeName("CEGUI/HtmlCtrl");
const String HtmlCtrl::EventNamespace("HtmlCtrl");
const String HtmlCtrl::EventItemMouseEnter("EventItemMouseEnter");
const String HtmlCtrl::EventItemMouseLeave("EventItemMouseLeave");
const String HtmlCtrl::EventButtonClicked("EventButtonClicked");
const String HtmlCtrl::EventHrefClicked("EventHrefClicked");
const String HtmlCtrl::EventClickOnSpace("EventClickOnSpace");
const String HtmlCtrl::EventCarImgClicked("EventCarImgClicked");
const String HtmlCtrl::EventCarImgMouseEnter("EventCarImgMouseEnter");
const String HtmlCtrl::EventCarImgMouseLeave("EventCarImgMouseLeave");

namespace {
std::u16string defaultFontName()
{
    System* system = System::getSingletonPtr();
    const Font* font = system ? system->getDefaultGUIContext().getDefaultFont() : nullptr;
    return font ? toHtmlString(font->getName()) : std::u16string();
}

// True when the text could end the filter it is wrapped in.
bool closesFilter(const std::u16string& text)
{
    std::u16string lower(text);
    for (char16_t& unit : lower) {
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    return lower.find(u"</filter") != std::u16string::npos;
}
}  // namespace

HtmlCtrl::HtmlCtrl(const String& type, const String& name)
    : Window(type, name),
      d_document(new Ogre::HtmlDocument()),
      d_renderInterface(new HtmlWindowRenderer(this)),
      d_eventRouter(new HtmlEventRouter(this))
{
    d_document->setRenderInterface(d_renderInterface.get());
    const std::u16string font = defaultFontName();
    d_document->setDefaultFont(font, Ogre::HtmlColour::white());
    d_document->setErrorFont(font, {1.0f, 0.0f, 0.0f, 1.0f});
    clearHtml();
}

HtmlCtrl::~HtmlCtrl()
{
    // The document's form cells destroy their widgets through the renderer's window.
    d_document.reset();
    d_renderInterface.reset();
    d_eventRouter.reset();
}

void HtmlCtrl::destroy()
{
    d_eventRouter->clearHoveredLink();
    d_document->clear();
    Window::destroy();
}

void HtmlCtrl::addHtmlString(const std::u16string& text)
{
    d_document->addHtml(text);
    updateExtent();
}

void HtmlCtrl::addHtmlString(const String& text)
{
    addHtmlString(toHtmlString(text));
}

void HtmlCtrl::addHtmlString(const std::string& text)
{
    addHtmlString(gbkToHtml(text));
}

void HtmlCtrl::addFilteredHtmlString(const std::u16string& text, std::int32_t mask)
{
    if (closesFilter(text)) {
        Logger::getSingleton().logEvent(
            "HtmlCtrl::addFilteredHtmlString - refused text that closes its filter in window " + getNamePath(), Errors);
        return;
    }
    const std::string number = std::to_string(mask);
    addHtmlString(u"<filter mask=\"" + std::u16string(number.begin(), number.end()) + u"\">" + text + u"</filter>");
}

void HtmlCtrl::addFilteredHtmlString(const String& text, std::int32_t mask)
{
    addFilteredHtmlString(toHtmlString(text), mask);
}

void HtmlCtrl::addFilteredHtmlString(const std::string& text, std::int32_t mask)
{
    addFilteredHtmlString(gbkToHtml(text), mask);
}

void HtmlCtrl::setHtmlString(const String& text)
{
    clearHtml();
    addHtmlString(text);
}

void HtmlCtrl::setFilteredHtmlString(const String& text, std::int32_t mask)
{
    clearHtml();
    addFilteredHtmlString(text, mask);
}

void HtmlCtrl::clearHtml()
{
    d_contentExtent = Rectf(0.0f, 0.0f, 0.0f, 0.0f);
    d_eventRouter->clearHoveredLink();
    d_document->clear();
    invalidate();
}

void HtmlCtrl::setFilterMask(std::int32_t mask)
{
    if (mask == d_filterMask)
        return;
    d_document->setFilterMask(mask);
    d_filterMask = mask;
    updateExtent();
}

void HtmlCtrl::setNoWrap(bool noWrap)
{
    d_noWrap = noWrap;
    invalidate();
}

void HtmlCtrl::setParserWidth(std::uint32_t width)
{
    if (width == 0) {
        Logger::getSingleton().logEvent("Specified parser width must be positive!", Errors);
        return;
    }
    setWidth(UDim(0.0f, static_cast<float>(width)));
}

void HtmlCtrl::setDrawRange(std::int32_t top, std::int32_t bottom)
{
    d_drawTop = top;
    d_drawBottom = bottom;
}

std::int32_t HtmlCtrl::getElementY(const std::u16string& name) const
{
    int x = -1, y = -1;
    d_document->getLinkPosition(name, x, y);
    return y;
}

std::int32_t HtmlCtrl::getElementY(const String& name) const
{
    return getElementY(toHtmlString(name));
}

std::int32_t HtmlCtrl::getElementY(const std::string& name) const
{
    return getElementY(gbkToHtml(name));
}

std::pair<String, String> HtmlCtrl::getInputValue(const String& name) const
{
    const std::u16string wanted = toHtmlString(name);
    std::vector<Ogre::HtmlCell*> pending;
    if (Ogre::HtmlCell* root = d_document->getRootCell())
        pending.push_back(root);
    while (!pending.empty()) {
        Ogre::HtmlCell* cell = pending.back();
        pending.pop_back();
        const Ogre::TagInput* input = Ogre::TagInput::castFrom(cell->getTag());
        if (input && input->name == wanted) {
            if (const auto* formCell = dynamic_cast<const HtmlInputCell*>(cell))
                return formCell->getValue();
        }
        std::vector<Ogre::HtmlCell*> children;
        for (Ogre::HtmlCell* child = cell->getFirstChild(); child; child = child->getNext())
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return {String(), String()};
}

void HtmlCtrl::updateExtent()
{
    if (d_layoutWidth == 0.0f)
        return;
    if (d_maxLinesPerFilter != -1)
        trimFilteredLines();
    d_document->setFilterMask(d_filterMask);
    d_document->setWidth(static_cast<int>(d_layoutWidth));
    d_document->layout(!d_noWrap);
    const Ogre::HtmlContainerCell* root = d_document->getRootCell();
    const float right = d_noWrap ? static_cast<float>(root ? root->getContentWidth() : 0)
                                 : static_cast<float>(d_document->getContentWidth());
    d_contentExtent = Rectf(0.0f, 0.0f, right, static_cast<float>(d_document->getContentHeight()));
    invalidate();
}

void HtmlCtrl::trimFilteredLines()
{
    Ogre::TagBase* rootTag = d_document->getRootTag();
    std::vector<Ogre::TagBase*> elements;
    for (Ogre::TagBase* tag = rootTag ? rootTag->getFirstChild() : nullptr; tag; tag = tag->getNextSibling())
        elements.push_back(tag);
    std::vector<Ogre::TagBase*> removed;
    std::array<std::int32_t, 32> counters{};
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Ogre::TagFilter* filter = Ogre::TagFilter::castFrom(*it);
        const std::uint32_t mask = static_cast<std::uint32_t>(filter ? filter->mask : -1);
        bool remove = false;
        for (int bit = 0; bit < 32; ++bit) {
            if ((mask & (1u << bit)) != 0 && ++counters[bit] > d_maxLinesPerFilter)
                remove = true;
        }
        if (remove)
            removed.push_back(*it);
    }
    if (!removed.empty()) {
        // Each removed element takes its own cells: those whose element is it or lies
        // inside it (a text split over lines gives several). A cell that names no
        // element cannot be told apart, and then the cells are built again.
        Ogre::HtmlContainerCell* root = d_document->getRootCell();
        const std::set<Ogre::TagBase*> flagged(removed.begin(), removed.end());
        std::vector<Ogre::HtmlCell*> owned;
        bool rebuild = false;
        for (Ogre::HtmlCell* cell = root ? root->getFirstChild() : nullptr; cell; cell = cell->getNext()) {
            Ogre::TagBase* tag = cell->getTag();
            while (tag && tag->getParent() && tag->getParent() != rootTag)
                tag = tag->getParent();
            if (!tag)
                rebuild = true;
            else if (flagged.count(tag))
                owned.push_back(cell);
        }
        for (Ogre::HtmlCell* cell : owned) {
            root->removeChild(cell);
            delete cell;
        }
        for (Ogre::TagBase* element : removed) {
            element->setParent(nullptr);
            delete element;
        }
        if (rebuild)
            d_document->rebuildCells();
    }
    d_eventRouter->clearHoveredLink();
    d_document->invalidateLayout();
}

void HtmlCtrl::relayout()
{
    d_eventRouter->clearHoveredLink();
    d_document->rebuildCells();
    updateExtent();
}

void HtmlCtrl::renderHtml()
{
    d_renderInterface->setBaseFontSize(3.0f);
    d_renderInterface->setGeometryBuffer(&getGeometryBuffer());
    d_renderInterface->setClipRect(nullptr);
    d_renderInterface->setColours(ColourRect(Colour(1.0f, 1.0f, 1.0f, getEffectiveAlpha())));
    d_document->draw(d_drawTop, d_drawBottom);
}

void HtmlCtrl::onSized(ElementEventArgs& e)
{
    const float width = getPixelSize().d_width;
    if (width == d_layoutWidth) {
        invalidate();
    } else {
        d_layoutWidth = width;
        relayout();
    }
    Window::onSized(e);
}

void HtmlCtrl::onTextChanged(WindowEventArgs& e)
{
    Window::onTextChanged(e);
    setHtmlString(getText());
}

void HtmlCtrl::populateGeometryBuffer()
{
    renderHtml();
}
}  // namespace CEGUI
