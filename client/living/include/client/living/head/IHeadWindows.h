#pragma once
#include <cstdint>
#include <functional>
#include <string>

// An opaque GUI window of the head panels.
struct HeadWindow;

// The GUI windows the head panels make: the blood bar, bubbles and float texts.
class IHeadWindows
{
public:
    virtual ~IHeadWindows() = default;
    // A window of a look type; an empty name lets the GUI make one up, a name with a slash
    // is registered as the window's full name. Null when the GUI refuses it.
    virtual HeadWindow* create(const std::string& type, const std::string& name) = 0;
    virtual void destroy(HeadWindow* window) = 0;
    // False when the window has no such property or refuses the value.
    virtual bool setProperty(HeadWindow* window, const std::string& key, const std::string& value) = 0;
    virtual void setVisible(HeadWindow* window, bool visible) = 0;
    // Its own visibility, parents not considered.
    virtual bool isVisible(HeadWindow* window) = 0;
    virtual void activate(HeadWindow* window) = 0;
    virtual void addChild(HeadWindow* parent, HeadWindow* child) = 0;
    virtual void addToRoot(HeadWindow* window) = 0;
    virtual void setPixelSize(HeadWindow* window, float width, float height) = 0;
    virtual bool pixelSize(HeadWindow* window, float& width, float& height) = 0;
    virtual bool rootPixelSize(float& width, float& height) = 0;
    // Position as unified scales and offsets.
    virtual void setPosition(HeadWindow* window, float scaleX, float offsetX, float scaleY,
                             float offsetY) = 0;
    virtual void setAlpha(HeadWindow* window, float alpha) = 0;
    // HTML controls: narrow text in the system code page; wrapping at the control's width.
    virtual bool addHtml(HeadWindow* window, const std::string& html) = 0;
    virtual void setWrapping(HeadWindow* window, bool wrap) = 0;
    // HTML inside a filter of the mask; false when refused.
    virtual bool addFilteredHtml(HeadWindow* window, const std::string& html, std::int32_t mask) = 0;
    virtual bool contentSize(HeadWindow* window, float& width, float& height) = 0;
    // The width of narrow text in the window's font at scale 1.
    virtual float textExtent(HeadWindow* window, const std::string& text) = 0;
    // Calls back with the item's id when a link of the HTML control is clicked.
    virtual void onLinkClicked(HeadWindow* window, std::function<bool(std::int32_t id)> callback) = 0;
};
