#pragma once
#include <CEGUI/WindowRenderer.h>

namespace CEGUI {

// Draws its HtmlCtrl's document; no look elements of its own.
class FalagardHtmlCtrl : public WindowRenderer
{
public:
    static const String TypeName;  // "Falagard/HtmlCtrl"
    explicit FalagardHtmlCtrl(const String& type);
    void render() override;
};
}  // namespace CEGUI
