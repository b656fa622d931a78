#include "gui/html/FalagardHtmlCtrl.h"

#include "gui/html/HtmlCtrl.h"

namespace CEGUI {

const String FalagardHtmlCtrl::TypeName("Falagard/HtmlCtrl");

FalagardHtmlCtrl::FalagardHtmlCtrl(const String& type) : WindowRenderer(type, "Window") {}

void FalagardHtmlCtrl::render()
{
    if (auto* control = dynamic_cast<HtmlCtrl*>(d_window))
        control->renderHtml();
}
}  // namespace CEGUI
