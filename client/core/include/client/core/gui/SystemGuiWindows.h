#pragma once
#include "client/ui/IGuiWindows.h"

// IGuiWindows over the GUI's window lookup by full name (narrow names and values are
// GBK). A missing window or a GUI error is logged and passed over.
class SystemGuiWindows : public IGuiWindows
{
public:
    bool exists(const char* name) override;
    bool isVisible(const char* name) override;
    void setVisible(const char* name, bool visible) override;
    void setProperty(const char* name, const char* property, const char* value) override;
};
