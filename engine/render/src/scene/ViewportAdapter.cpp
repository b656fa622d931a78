#include "engine/render/scene/ViewportAdapter.h"

#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreViewport.h>

namespace Ogre
{
namespace Ext
{
ViewportAdapter* ViewportAdapter::of(Viewport* viewport)
{
    return static_cast<ViewportAdapter*>(
        AdapterTable::obtain(viewport, nullptr, [viewport] { return new ViewportAdapter(viewport); }));
}

void ViewportAdapter::createPropertySet()
{
    using A = ViewportAdapter;
    RenderPropertySetBuilder<A> b("Viewport", "OgreObject");
    b.value<ColourProperty, ColourValue>("BackColour", "当前视口的背景颜色",
                                         [](A& a) { return a.get().getBackgroundColour(); },
                                         [](A& a, const ColourValue& v) { a.get().setBackgroundColour(v); });
    b.value<IntProperty, std::int32_t>("Width", "当前视口的宽度", [](A& a) { return a.get().getActualWidth(); }, nullptr,
                                       Property::PF_OUTPUT);
    b.value<IntProperty, std::int32_t>("Height", "当前视口的高度", [](A& a) { return a.get().getActualHeight(); },
                                       nullptr, Property::PF_OUTPUT);
    b.value<NameProperty, TOgreName>(
        "材质方案", "视口材质方案",
        [](A& a) { return a.get().getMaterialScheme().empty() ? TOgreName() : TOgreName(a.get().getMaterialScheme()); },
        [](A& a, const TOgreName& v) { a.get().setMaterialScheme(RenderObjectAdapter::fromName(v)); });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
