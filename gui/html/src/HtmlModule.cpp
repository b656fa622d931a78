#include "gui/html/HtmlModule.h"

#include "gui/html/FalagardHtmlBrowser.h"
#include "gui/html/FalagardHtmlCtrl.h"
#include "gui/html/HtmlBrowser.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlManager.h"
#include "gui/html/HtmlRenderedStringParser.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <memory>

namespace CEGUI {
namespace {
std::unique_ptr<HtmlRenderedStringParser>& textParser()
{
    static std::unique_ptr<HtmlRenderedStringParser> parser;
    return parser;
}

template <class T>
void addRenderer(const std::vector<String>& only)
{
    if (!only.empty() && std::find(only.begin(), only.end(), T::TypeName) == only.end())
        return;
    if (!WindowRendererManager::getSingleton().isFactoryPresent(T::TypeName))
        WindowRendererManager::addFactory<TplWindowRendererFactory<T>>();
}
}  // namespace

void HtmlModule::registerWindowTypes()
{
    if (!HtmlManager::getSingletonPtr())
        new HtmlManager();
    if (!textParser())
        textParser().reset(new HtmlRenderedStringParser);
    WindowFactoryManager& windows = WindowFactoryManager::getSingleton();
    if (!windows.isFactoryPresent(HtmlCtrl::WidgetTypeName))
        WindowFactoryManager::addFactory<TplWindowFactory<HtmlCtrl>>();
    if (!windows.isFactoryPresent(HtmlBrowser::WidgetTypeName))
        WindowFactoryManager::addFactory<TplWindowFactory<HtmlBrowser>>();
}

void HtmlModule::registerWindowRenderers(const std::vector<String>& only)
{
    addRenderer<FalagardHtmlCtrl>(only);
    addRenderer<FalagardHtmlBrowser>(only);
}

void HtmlModule::initialise()
{
    registerWindowTypes();
    registerWindowRenderers();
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
    textParser().reset();
}

RenderedStringParser* HtmlModule::getTextParser()
{
    return textParser().get();
}
}  // namespace CEGUI
