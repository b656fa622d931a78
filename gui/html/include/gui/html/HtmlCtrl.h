#pragma once
// A window that shows rich text in the game's HTML dialect through an engine HTML
// document, with link events and form widgets.
#include <CEGUI/Window.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Ogre {
class HtmlDocument;
}

namespace CEGUI {
class HtmlEventRouter;
class HtmlWindowRenderer;

class HtmlCtrl : public Window
{
public:
    static const String WidgetTypeName;  // "CEGUI/HtmlCtrl"
    static const String EventNamespace;  // "HtmlCtrl"
    static const String EventItemMouseEnter;
    static const String EventItemMouseLeave;
    static const String EventButtonClicked;
    static const String EventHrefClicked;
    static const String EventClickOnSpace;
    static const String EventCarImgClicked;
    static const String EventCarImgMouseEnter;
    static const String EventCarImgMouseLeave;

    HtmlCtrl(const String& type, const String& name);
    ~HtmlCtrl() override;

    void addHtmlString(const std::u16string& text);
    void addHtmlString(const String& text);
    // Narrow text is GBK.
    void addHtmlString(const std::string& text);
    // Wraps the text in a filter with the mask. Text that would close the filter
    // early is refused with a log line.
    void addFilteredHtmlString(const std::u16string& text, std::int32_t mask);
    void addFilteredHtmlString(const String& text, std::int32_t mask);
    void addFilteredHtmlString(const std::string& text, std::int32_t mask);
    void setHtmlString(const String& text);
    void setFilteredHtmlString(const String& text, std::int32_t mask);
    void clearHtml();

    void setFilterMask(std::int32_t mask);
    std::int32_t getFilterMask() const { return d_filterMask; }
    // -1: no limit; applies at the next update.
    void setMaxLinesPerFilter(std::int32_t limit) { d_maxLinesPerFilter = limit; }
    std::int32_t getMaxLinesPerFilter() const { return d_maxLinesPerFilter; }
    void setNoWrap(bool noWrap);
    bool isNoWrap() const { return d_noWrap; }
    void setParserWidth(std::uint32_t width);
    Sizef getContentSize() const { return d_contentExtent.getSize(); }
    const Rectf& getContentExtent() const { return d_contentExtent; }
    void setDrawRange(std::int32_t top, std::int32_t bottom);
    // -1 when no shown cell has a link of that target.
    std::int32_t getElementY(const std::u16string& name) const;
    std::int32_t getElementY(const String& name) const;
    std::int32_t getElementY(const std::string& name) const;
    // (value, validation pattern) of the form input of that name; empty when none.
    std::pair<String, String> getInputValue(const String& name) const;
    Ogre::HtmlDocument* getDocument() const { return d_document.get(); }
    HtmlWindowRenderer* getRenderInterface() const { return d_renderInterface.get(); }
    HtmlEventRouter* getEventRouter() const { return d_eventRouter.get(); }

    virtual void renderHtml();
    // Form widgets go before the window takes its children down.
    void destroy() override;

protected:
    void onSized(ElementEventArgs& e) override;
    void onTextChanged(WindowEventArgs& e) override;
    void populateGeometryBuffer() override;

    void updateExtent();
    void trimFilteredLines();
    void relayout();

private:
    std::unique_ptr<Ogre::HtmlDocument> d_document;
    std::unique_ptr<HtmlWindowRenderer> d_renderInterface;
    std::unique_ptr<HtmlEventRouter> d_eventRouter;
    bool d_noWrap = false;
    std::int32_t d_filterMask = -1;
    std::int32_t d_maxLinesPerFilter = -1;
    Rectf d_contentExtent{0.0f, 0.0f, 0.0f, 0.0f};
    float d_layoutWidth = 0.0f;
    std::int32_t d_drawTop = 0;
    std::int32_t d_drawBottom = 2147483647;
};

}  // namespace CEGUI
