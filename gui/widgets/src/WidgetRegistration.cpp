#include "gui/widgets/WidgetRegistration.h"

#include "gui/widgets/CIrregularImageButton.h"
#include "gui/widgets/CartoonImg.h"
#include "gui/widgets/EditboxEx.h"
#include "gui/widgets/FalagardEditboxEx.h"
#include "gui/widgets/FalagardSimpleStaticText.h"
#include "gui/widgets/GrayRenderEffect.h"
#include "gui/widgets/ListboxItemsProperty.h"
#include "gui/widgets/ProgressBarEx.h"
#include "gui/widgets/WindowExtensions.h"
#include "gui/widgets/property/GuiDataNodes.h"
#include "gui/widgets/property/PropertySystem.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <memory>

namespace CEGUI {
namespace {
template <class T>
void addWindowType()
{
    WindowFactoryManager& factories = WindowFactoryManager::getSingleton();
    if (!factories.isFactoryPresent(T::WidgetTypeName))
        factories.addFactory<TplWindowFactory<T>>();
}

template <class T>
void removeWindowType()
{
    WindowFactoryManager& factories = WindowFactoryManager::getSingleton();
    if (factories.isFactoryPresent(T::WidgetTypeName))
        factories.removeFactory(T::WidgetTypeName);
}

template <class T>
void addRendererType(const std::vector<String>& only)
{
    if (!only.empty() && std::find(only.begin(), only.end(), T::TypeName) == only.end())
        return;
    WindowRendererManager& renderers = WindowRendererManager::getSingleton();
    if (!renderers.isFactoryPresent(T::TypeName))
        renderers.addFactory<TplWindowRendererFactory<T>>();
}

template <class T>
void removeRendererType()
{
    WindowRendererManager& renderers = WindowRendererManager::getSingleton();
    if (renderers.isFactoryPresent(T::TypeName))
        renderers.removeFactory(T::TypeName);
}
std::unique_ptr<PropertySystem>& propertySystem()
{
    static std::unique_ptr<PropertySystem> system;
    return system;
}
}  // namespace

void WidgetRegistration::registerWindowFactories()
{
    addWindowType<ProgressBarEx>();
    addWindowType<CIrregularImageButton>();
    addWindowType<CartoonImg>();
    addWindowType<EditboxEx>();
}

void WidgetRegistration::registerWindowRenderers(const std::vector<String>& only)
{
    addRendererType<FalagardEditboxEx>(only);
    addRendererType<FalagardSimpleStaticText>(only);
}

void WidgetRegistration::registerRenderEffects()
{
    RenderEffectManager& effects = RenderEffectManager::getSingleton();
    if (!effects.isEffectAvailable(GrayRenderEffect::TypeName))
        effects.addEffect<GrayRenderEffect>(GrayRenderEffect::TypeName);
}

void WidgetRegistration::registerWithSystem()
{
    // The registry first: windows made from here on find their property classes.
    if (!PropertySystem::getSingletonPtr()) {
        propertySystem().reset(new PropertySystem);
        propertySystem()->addMirrorFactory(&ProgressBarEx::createMirror);
        propertySystem()->addMirrorFactory(&ListboxItemsProperty::createMirror);
        propertySystem()->addMirrorFactory(&WindowExtensions::createMirror);
        propertySystem()->addMirrorFactory(&FalagardSimpleStaticText::createMirror);
    }
    Ogre::DataBinding::registerGuiDataNodes();
    registerWindowFactories();
    WindowExtensions::install();
    registerRenderEffects();
}

void WidgetRegistration::registerAll()
{
    registerWithSystem();
    registerWindowRenderers();
}

void WidgetRegistration::unregisterAll()
{
    WindowExtensions::uninstall();
    Ogre::DataBinding::unregisterGuiDataNodes();
    propertySystem().reset();
    RenderEffectManager& effects = RenderEffectManager::getSingleton();
    if (effects.isEffectAvailable(GrayRenderEffect::TypeName))
        effects.removeEffect(GrayRenderEffect::TypeName);
    removeRendererType<FalagardSimpleStaticText>();
    removeRendererType<FalagardEditboxEx>();
    removeWindowType<EditboxEx>();
    removeWindowType<CartoonImg>();
    removeWindowType<CIrregularImageButton>();
    removeWindowType<ProgressBarEx>();
}
}  // namespace CEGUI
