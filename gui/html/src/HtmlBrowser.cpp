#include "gui/html/HtmlBrowser.h"

#include "gui/bridge/GuiString.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlItemEventArgs.h"
#include "gui/html/HtmlText.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace CEGUI {

const String HtmlBrowser::WidgetTypeName("CEGUI/HtmlBrowser");
const String HtmlBrowser::EventNamespace("HtmlBrowser");
const String HtmlBrowser::VertScrollbarName("__auto_vscrollbar__");
const String HtmlBrowser::HorzScrollbarName("__auto_hscrollbar__");
const String HtmlBrowser::HtmlCtrlName("__auto_html_ctrl__");

HtmlBrowser::HtmlBrowser(const String& type, const String& name) : Window(type, name)
{
    const String propertyOrigin("HtmlBrowser");
    CEGUI_DEFINE_PROPERTY(HtmlBrowser, bool, "AutoScrollbarsVisible", "False",
                          &HtmlBrowser::setAutoScrollbarsVisible, &HtmlBrowser::isAutoScrollbarsVisible, false);
}

Scrollbar* HtmlBrowser::getVertScrollbar() const
{
    return static_cast<Scrollbar*>(getChild(VertScrollbarName));
}

Scrollbar* HtmlBrowser::getHorzScrollbar() const
{
    return static_cast<Scrollbar*>(getChild(HorzScrollbarName));
}

HtmlCtrl* HtmlBrowser::getHtmlCtrl() const
{
    return static_cast<HtmlCtrl*>(getChild(HtmlCtrlName));
}

void HtmlBrowser::initialiseComponents()
{
    Window::initialiseComponents();
    if (!isChild(HtmlCtrlName) || !isChild(VertScrollbarName) || !isChild(HorzScrollbarName))
        return;
    if (d_wiredCtrl != getHtmlCtrl()) {
        // A new look makes new children: wire each set once.
        d_wiredCtrl = getHtmlCtrl();
        getVertScrollbar()->subscribeEvent(Scrollbar::EventScrollPositionChanged,
                                           Event::Subscriber(&HtmlBrowser::onScrollPositionChanged, this));
        getHorzScrollbar()->subscribeEvent(Scrollbar::EventScrollPositionChanged,
                                           Event::Subscriber(&HtmlBrowser::onScrollPositionChanged, this));
        getHtmlCtrl()->subscribeEvent(Window::EventMouseWheel, Event::Subscriber(&HtmlBrowser::onControlWheel, this));
        getHtmlCtrl()->subscribeEvent(HtmlCtrl::EventHrefClicked,
                                      Event::Subscriber(&HtmlBrowser::onControlHrefClicked, this));
    }
    getHtmlCtrl()->setNonClient(true);
    performChildWindowLayout();
}

void HtmlBrowser::addHtmlString(const String& text)
{
    if (text.empty()) {
        Logger::getSingleton().logEvent("html browser add string error, text is null", Errors);
        return;
    }
    getHtmlCtrl()->addHtmlString(text);
    updateScrollbars();
}

void HtmlBrowser::addHtmlString(const std::string& text)
{
    addHtmlString(toCEGUIString(text));
}

void HtmlBrowser::addHtmlString(const String& text, std::int32_t mask)
{
    if (text.empty()) {
        Logger::getSingleton().logEvent("html browser add string error, text is null", Errors);
        return;
    }
    getHtmlCtrl()->addFilteredHtmlString(text, mask);
    updateScrollbars();
}

void HtmlBrowser::addHtmlString(const std::string& text, std::int32_t mask)
{
    addHtmlString(toCEGUIString(text), mask);
}

void HtmlBrowser::setHtmlString(const String& text)
{
    clearHtml();
    addHtmlString(text);
}

void HtmlBrowser::clearHtml()
{
    getHtmlCtrl()->clearHtml();
    invalidate(true);
}

void HtmlBrowser::loadHtmlFile(const String& fileName, const String& resourceGroup)
{
    if (!isResourceName(fileName, "HtmlBrowser::loadHtmlFile"))
        return;
    RawDataContainer data;
    CEGUI_TRY
    {
        System::getSingleton().getResourceProvider()->loadRawDataContainer(fileName, data, resourceGroup);
    }
    CEGUI_CATCH(...)
    {
        Logger::getSingleton().logEvent(toCEGUIString("get html file [") + fileName + toCEGUIString("] fail！"),
                                        Errors);
        return;
    }
    const std::string text(reinterpret_cast<const char*>(data.getDataPtr()), data.getSize());
    System::getSingleton().getResourceProvider()->unloadRawDataContainer(data);
    clearHtml();
    addHtmlString(text);
}

void HtmlBrowser::scrollToAnchor(const String& anchor)
{
    String name = anchor;
    if (!name.empty() && name[0] == '#')
        name.erase(0, 1);
    HtmlCtrl* control = getHtmlCtrl();
    const std::int32_t y = control->getElementY(name);
    if (y < 0)
        return;
    const float contentBottom = control->getContentExtent().bottom();
    const float view = getPixelSize().d_height;
    if (view < contentBottom)
        setVertScrollPosition(view < contentBottom - y ? static_cast<float>(y) : contentBottom - view);
}

void HtmlBrowser::scrollToAnchor(const std::string& anchor)
{
    scrollToAnchor(toCEGUIString(anchor));
}

void HtmlBrowser::vertScrollToEnd()
{
    Scrollbar* bar = getVertScrollbar();
    bar->setScrollPosition(bar->getDocumentSize() - getViewableArea().getHeight());
}

void HtmlBrowser::setVertScrollPosition(float position)
{
    getVertScrollbar()->setScrollPosition(position);
}

float HtmlBrowser::getVertScrollPosition() const
{
    return getVertScrollbar()->getScrollPosition();
}

void HtmlBrowser::updateScrollbars()
{
    Scrollbar* vert = getVertScrollbar();
    HtmlCtrl* control = getHtmlCtrl();
    if (d_noWrap) {
        vert->hide();
        getHorzScrollbar()->hide();
    } else if (d_autoScrollbarsVisible) {
        const bool outgrown = getViewableArea().getHeight() < control->getContentExtent().getHeight();
        if (outgrown && !vert->isVisible())
            vert->show();
        else if (!outgrown && vert->isVisible())
            vert->hide();
    }
    placeHtmlCtrl();
    if (vert->getWindowRenderer()) {
        const float view = getViewableArea().getHeight();
        vert->setDocumentSize(control->getContentExtent().getHeight());
        vert->setPageSize(view);
        vert->setStepSize(std::max(1.0f, view / 10.0f));
        vert->setScrollPosition(vert->getScrollPosition());
    }
    if (d_autoScrollToEnd)
        vertScrollToEnd();
    invalidate(true);
}

void HtmlBrowser::placeHtmlCtrl()
{
    if (!isChild(HtmlCtrlName) || !isChild(VertScrollbarName))
        return;
    const Rectf area = getViewableArea();
    const float w = std::max(0.0f, area.getWidth());
    const float h = std::max(0.0f, area.getHeight());
    HtmlCtrl* control = getHtmlCtrl();
    const float p = getVertScrollbar()->getScrollPosition();
    const float t = control->getContentExtent().top();
    control->setArea(URect(UDim(0.0f, area.left()), UDim(0.0f, area.top() - p - t), UDim(0.0f, area.left() + w),
                           UDim(0.0f, area.top() + h)));
    control->setDrawRange(static_cast<std::int32_t>(p), static_cast<std::int32_t>(p + getPixelSize().d_height));
}

Rectf HtmlBrowser::getViewableArea() const
{
    const Rectf inner = getUnclippedInnerRect_impl(false);
    const Rectf outer = getUnclippedOuterRect().get();
    return Rectf(inner.left() - outer.left(), inner.top() - outer.top(), inner.right() - outer.left(),
                 inner.bottom() - outer.top());
}

Sizef HtmlBrowser::getFittingSize() const
{
    const Sizef content = getHtmlCtrl()->getContentSize();
    const Rectf inner = getUnclippedInnerRect_impl(false);
    const Rectf outer = getUnclippedOuterRect().get();
    return Sizef(content.d_width + outer.getWidth() - inner.getWidth(),
                 content.d_height + outer.getHeight() - inner.getHeight());
}

void HtmlBrowser::setAutoScrollbarsVisible(bool visible)
{
    d_autoScrollbarsVisible = visible;
    updateScrollbars();
}

void HtmlBrowser::setVertScrollbarVisible(bool visible)
{
    getVertScrollbar()->setVisible(visible);
    updateScrollbars();
}

void HtmlBrowser::setNoWrap(bool noWrap)
{
    if (noWrap == d_noWrap)
        return;
    d_noWrap = noWrap;
    getHtmlCtrl()->setNoWrap(noWrap);
    invalidate(true);
}

void HtmlBrowser::setFilterMask(std::int32_t mask)
{
    getHtmlCtrl()->setFilterMask(mask);
    updateScrollbars();
}

std::int32_t HtmlBrowser::getFilterMask() const
{
    return getHtmlCtrl()->getFilterMask();
}

void HtmlBrowser::setMaxLinesPerFilter(std::int32_t limit)
{
    getHtmlCtrl()->setMaxLinesPerFilter(limit);
    updateScrollbars();
}

std::int32_t HtmlBrowser::getMaxLinesPerFilter() const
{
    return getHtmlCtrl()->getMaxLinesPerFilter();
}

void HtmlBrowser::onSized(ElementEventArgs& e)
{
    Window::onSized(e);
    if (isChild(HtmlCtrlName))
        updateScrollbars();
    ++e.handled;
}

void HtmlBrowser::onTextChanged(WindowEventArgs& e)
{
    Window::onTextChanged(e);
    if (isChild(HtmlCtrlName))
        getHtmlCtrl()->setText(getText());
}

bool HtmlBrowser::onScrollPositionChanged(const EventArgs&)
{
    placeHtmlCtrl();
    return true;
}

bool HtmlBrowser::onControlWheel(const EventArgs& args)
{
    const auto& mouse = static_cast<const MouseEventArgs&>(args);
    Scrollbar* vert = getVertScrollbar();
    if (vert->isEffectiveVisible() && vert->getPageSize() < vert->getDocumentSize())
        vert->setScrollPosition(vert->getScrollPosition() - vert->getStepSize() * mouse.wheelChange);
    return true;
}

bool HtmlBrowser::onControlHrefClicked(const EventArgs& args)
{
    const String target = static_cast<const HtmlItemEventArgs&>(args).text;
    const String::size_type hash = target.find('#');
    const String file = target.substr(0, hash);
    const String anchor = hash == String::npos ? String() : target.substr(hash + 1);
    if (!file.empty())
        loadHtmlFile(file, "");
    if (hash != String::npos && !anchor.empty())
        scrollToAnchor(anchor);
    return true;
}
}  // namespace CEGUI
