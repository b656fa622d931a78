#include "gui/html/HtmlManager.h"

#include "gui/bridge/GuiString.h"

#include <CEGUI/Exceptions.h>

namespace CEGUI {

template <> HtmlManager* Singleton<HtmlManager>::ms_Singleton = nullptr;

HtmlManager::HtmlManager() = default;
HtmlManager::~HtmlManager() = default;

void HtmlManager::setInputMapping(const String& key, const String& targetType, const String& windowType)
{
    d_inputMappings[key] = Mapping(targetType, windowType);
}

HtmlManager::Mapping HtmlManager::getInputMapping(const String& type) const
{
    const auto found = d_inputMappings.find(type);
    if (found == d_inputMappings.end())
        CEGUI_THROW(GenericException(
            toCEGUIString("请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，无法找到：") + type));
    return found->second;
}
}  // namespace CEGUI
