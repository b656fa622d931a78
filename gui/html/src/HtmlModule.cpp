#include "gui/html/HtmlModule.h"

#include "gui/html/FalagardHtmlBrowser.h"
#include "gui/html/FalagardHtmlCtrl.h"
#include "gui/html/HtmlBrowser.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlManager.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {

void HtmlModule::initialise()
{
    if (!HtmlManager::getSingletonPtr())
        new HtmlManager();
    WindowFactoryManager& windows = WindowFactoryManager::getSingleton();
    if (!windows.isFactoryPresent(HtmlCtrl::WidgetTypeName))
        WindowFactoryManager::addFactory<TplWindowFactory<HtmlCtrl>>();
    if (!windows.isFactoryPresent(HtmlBrowser::WidgetTypeName))
        WindowFactoryManager::addFactory<TplWindowFactory<HtmlBrowser>>();
    WindowRendererManager& renderers = WindowRendererManager::getSingleton();
    if (!renderers.isFactoryPresent(FalagardHtmlCtrl::TypeName))
        WindowRendererManager::addFactory<TplWindowRendererFactory<FalagardHtmlCtrl>>();
    if (!renderers.isFactoryPresent(FalagardHtmlBrowser::TypeName))
        WindowRendererManager::addFactory<TplWindowRendererFactory<FalagardHtmlBrowser>>();
}

void HtmlModule::shutdown()
{
    if (WindowFactoryManager* windows = WindowFactoryManager::getSingletonPtr()) {
        if (windows->isFactoryPresent(HtmlCtrl::WidgetTypeName))
            windows->removeFactory(HtmlCtrl::WidgetTypeName);
        if (windows->isFactoryPresent(HtmlBrowser::WidgetTypeName))
            windows->removeFactory(HtmlBrowser::WidgetTypeName);
    }
    if (WindowRendererManager* renderers = WindowRendererManager::getSingletonPtr()) {
        if (renderers->isFactoryPresent(FalagardHtmlCtrl::TypeName))
            renderers->removeFactory(FalagardHtmlCtrl::TypeName);
        if (renderers->isFactoryPresent(FalagardHtmlBrowser::TypeName))
            renderers->removeFactory(FalagardHtmlBrowser::TypeName);
    }
    delete HtmlManager::getSingletonPtr();
}
}  // namespace CEGUI
