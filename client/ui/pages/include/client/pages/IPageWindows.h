#pragma once
// The GUI as the pages use it: windows by full name, texts in GBK. A name
// without a window is logged and passed over; nothing here throws.
#include <cstdint>
#include <functional>
#include <string>

class IPageWindows
{
public:
    // Gets the name of the window that fired; true when the event was handled.
    using Handler = std::function<bool(const std::string& windowName)>;

    virtual ~IPageWindows() = default;

    virtual bool exists(const std::string& name) = 0;
    // Loads a layout and adds its root to the GUI's root sheet; false (logged) when it fails.
    virtual bool loadLayout(const std::string& file) = 0;
    virtual bool createWindow(const std::string& type, const std::string& name) = 0;
    virtual bool destroyWindow(const std::string& name) = 0;
    // Copies a window with all its children under newName and adds it to parent.
    virtual bool cloneWindow(const std::string& source, const std::string& newName, const std::string& parent) = 0;
    // Makes child a child of parent.
    virtual bool addChild(const std::string& parent, const std::string& child) = 0;

    virtual void setVisible(const std::string& name, bool visible) = 0;
    virtual bool isVisible(const std::string& name) = 0;
    virtual void setText(const std::string& name, const std::string& gbk) = 0;
    virtual std::string getText(const std::string& name) = 0;
    // An unknown property is logged and changes nothing.
    virtual void setProperty(const std::string& name, const std::string& property, const std::string& value) = 0;
    virtual std::string getProperty(const std::string& name, const std::string& property) = 0;
    virtual void setAlwaysOnTop(const std::string& name, bool onTop) = 0;
    virtual void moveToFront(const std::string& name) = 0;
    virtual void moveToBack(const std::string& name) = 0;
    // An image of that name from a picture file, in place of an image of that name made
    // before; false (logged) when the picture cannot be read.
    virtual bool makeImage(const std::string& imageName, const std::string& file) = 0;
    virtual void setId(const std::string& name, std::uint32_t id) = 0;
    virtual std::uint32_t getId(const std::string& name) = 0;
    // The window's height in pixels.
    virtual float getPixelHeight(const std::string& name) = 0;
    // Puts name where source is, dy pixels lower.
    virtual void placeBelow(const std::string& name, const std::string& source, float dy) = 0;

    // GUI events by their names ("MouseClick", "MouseDoubleClick", "MouseEntersSurface", ...).
    virtual bool subscribe(const std::string& name, const std::string& event, Handler handler) = 0;
    virtual bool fireEvent(const std::string& name, const std::string& event) = 0;
};
