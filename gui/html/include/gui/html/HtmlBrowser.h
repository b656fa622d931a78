#pragma once
// An HTML control in a frame with a vertical scrollbar; follows file#anchor links.
#include <CEGUI/Window.h>

#include <cstdint>
#include <string>

namespace CEGUI {
class HtmlCtrl;
class Scrollbar;

class HtmlBrowser : public Window
{
public:
    static const String WidgetTypeName;  // "CEGUI/HtmlBrowser"
    static const String EventNamespace;  // "HtmlBrowser"
    static const String VertScrollbarName;
    static const String HorzScrollbarName;
    static const String HtmlCtrlName;

    HtmlBrowser(const String& type, const String& name);

    // Empty text is refused with a log line.
    void addHtmlString(const String& text);
    void addHtmlString(const std::string& text);
    void addHtmlString(const String& text, std::int32_t mask);
    void addHtmlString(const std::string& text, std::int32_t mask);
    void setHtmlString(const String& text);
    void clearHtml();
    // Resource names only; an unreadable file is logged and the content stays.
    void loadHtmlFile(const String& fileName, const String& resourceGroup);
    void scrollToAnchor(const String& anchor);
    void scrollToAnchor(const std::string& anchor);

    void vertScrollToEnd();
    void setVertScrollPosition(float position);
    float getVertScrollPosition() const;
    void updateScrollbars();
    void placeHtmlCtrl();
    // The area the control shows in, relative to the browser's outer top-left corner.
    Rectf getViewableArea() const;
    Sizef getFittingSize() const;

    Scrollbar* getVertScrollbar() const;
    Scrollbar* getHorzScrollbar() const;
    HtmlCtrl* getHtmlCtrl() const;

    void setAutoScrollbarsVisible(bool visible);
    bool isAutoScrollbarsVisible() const { return d_autoScrollbarsVisible; }
    void setVertScrollbarVisible(bool visible);
    void setAutoScrollToEnd(bool autoScroll) { d_autoScrollToEnd = autoScroll; }
    bool isAutoScrollToEnd() const { return d_autoScrollToEnd; }
    void setNoWrap(bool noWrap);
    bool isNoWrap() const { return d_noWrap; }
    void setFilterMask(std::int32_t mask);
    std::int32_t getFilterMask() const;
    void setMaxLinesPerFilter(std::int32_t limit);
    std::int32_t getMaxLinesPerFilter() const;

protected:
    void initialiseComponents() override;
    void onSized(ElementEventArgs& e) override;
    void onTextChanged(WindowEventArgs& e) override;

private:
    bool onScrollPositionChanged(const EventArgs& args);
    bool onControlWheel(const EventArgs& args);
    bool onControlHrefClicked(const EventArgs& args);

    bool d_noWrap = false;
    bool d_autoScrollToEnd = false;
    bool d_autoScrollbarsVisible = false;
    Window* d_wiredCtrl = nullptr;  // the look's control our handlers are on
};
}  // namespace CEGUI
