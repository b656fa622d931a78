#include "gui/bridge/RegexMatcher.h"
#include "gui/html/HtmlInputCellFactory.h"

#include "gui/bridge/GuiString.h"
#include "gui/html/HtmlInputButton.h"
#include "gui/html/HtmlInputCartoonImg.h"
#include "gui/html/HtmlInputCheckBox.h"
#include "gui/html/HtmlInputPassword.h"
#include "gui/html/HtmlInputReset.h"
#include "gui/html/HtmlInputSubmit.h"
#include "gui/html/HtmlInputText.h"
#include "gui/html/HtmlInputWindow.h"

#include <CEGUI/Exceptions.h>

namespace CEGUI {

std::map<String, const HtmlInputCellInfo*>& HtmlInputCellFactory::types()
{
    static std::map<String, const HtmlInputCellInfo*> entries;
    return entries;
}

void HtmlInputCellFactory::registerCellType(const String& name, const HtmlInputCellInfo* info)
{
    types()[name] = info;
}

void HtmlInputCellFactory::unregisterCellType(const String& name)
{
    types().erase(name);
}

void HtmlInputCellFactory::clearCellTypes()
{
    types().clear();
}

const HtmlInputCellInfo* HtmlInputCellFactory::findCellType(const String& name)
{
    const auto found = types().find(name);
    if (found == types().end() || !found->second)
        CEGUI_THROW(GenericException(
            toCEGUIString("请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，无法找到TargetType：") +
            name));
    return found->second;
}

void HtmlInputCellFactory::registerDefaultCellTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerCellType("window", &HtmlInputWindow::getCellInfo());
    registerCellType("button", &HtmlInputButton::getCellInfo());
    registerCellType("cartoonimg", &HtmlInputCartoonImg::getCellInfo());
    registerCellType("checkbox", &HtmlInputCheckBox::getCellInfo());
    registerCellType("password", &HtmlInputPassword::getCellInfo());
    registerCellType("text", &HtmlInputText::getCellInfo());
    registerCellType("reset", &HtmlInputReset::getCellInfo());
    registerCellType("submit", &HtmlInputSubmit::getCellInfo());
}
}  // namespace CEGUI
