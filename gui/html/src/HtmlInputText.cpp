#include "gui/html/HtmlInputText.h"

#include "gui/bridge/RegexMatcher.h"
#include "gui/html/HtmlText.h"
#include "gui/html/THtmlInputCellInfo.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

const HtmlInputCellInfo& HtmlInputText::getCellInfo()
{
    static const THtmlInputCellInfo<HtmlInputText> info("HtmlInputText", &HtmlInputCell::getCellInfo());
    return info;
}

HtmlInputText::~HtmlInputText()
{
    destroyWidget();
}

Window* HtmlInputText::createWindow(Window* parent)
{
    d_parentWindow = parent;
    Window* widget = createNamedWidget(d_windowType);
    auto* editbox = dynamic_cast<Editbox*>(widget);
    if (!editbox)
        refuseWidget(widget, "请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，CartoonImg类型不对：");
    if (parent) {
        widget->setMousePassThroughEnabled(parent->isMousePassThroughEnabled());
        parent->addChild(widget);
    }
    placeAtDocumentPosition(widget);
    // Debian's CEGUI has no regex matcher: ours bounds PCRE's backtracking, so a
    // pattern from the markup cannot stall the GUI.
    auto* matcher = new Ext::RegexMatcher();
    editbox->setValidator(matcher);
    d_matcher.reset(matcher);
    const std::u16string& pattern = getElement()->vali;
    editbox->setValidationString(pattern.empty() ? String(".*") : toGuiString(pattern));
    widget->setText(toGuiString(getElement()->value));
    return widget;
}

void HtmlInputText::createWidget(Window* parent)
{
    d_widget = createWindow(parent);
    d_widget->setVisible(getElement()->visible);
    d_widget->setEnabled(getElement()->enabled);
    d_parentWindow = parent;
}

void HtmlInputText::destroyWidget()
{
    if (auto* editbox = dynamic_cast<Editbox*>(d_widget))
        editbox->setValidator(nullptr);
    HtmlInputCell::destroyWidget();
    d_matcher.reset();
}

std::pair<String, String> HtmlInputText::getValue() const
{
    const auto* editbox = dynamic_cast<const Editbox*>(d_widget);
    if (!editbox)
        return HtmlInputCell::getValue();
    return {editbox->getText(), editbox->getValidationString()};
}
}  // namespace CEGUI
