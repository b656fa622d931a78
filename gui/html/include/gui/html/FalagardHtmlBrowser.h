#pragma once
#include <CEGUI/WindowRenderer.h>

namespace CEGUI {

// The HtmlBrowser's look: frame and background imagery, the viewable area from the
// named areas "WithFrame"/"NoFrame" less the visible scrollbars, and child layout.
class FalagardHtmlBrowser : public WindowRenderer
{
public:
    static const String TypeName;  // "Falagard/HtmlBrowser"
    explicit FalagardHtmlBrowser(const String& type);

    void render() override;
    Rectf getUnclippedInnerRect() const override;
    void performChildWindowLayout() override;

    void setFrameEnabled(bool enabled);
    bool isFrameEnabled() const { return d_frameEnabled; }

protected:
    void onLookNFeelAssigned() override { d_lookAssigned = true; }
    void onLookNFeelUnassigned() override { d_lookAssigned = false; }

private:
    bool d_frameEnabled = true;
    bool d_lookAssigned = false;
};
}  // namespace CEGUI
