#pragma once

// GUI windows by their full name, as the client core reaches them; a name
// without a window is passed over.
class IGuiWindows
{
public:
    virtual bool exists(const char* name) = 0;
    // False for a name without a window.
    virtual bool isVisible(const char* name) = 0;
    virtual void setVisible(const char* name, bool visible) = 0;
    virtual void setProperty(const char* name, const char* property, const char* value) = 0;

protected:
    ~IGuiWindows() = default;
};
