#include "engine/render/material/TechniqueAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ShortProperty.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

namespace Ogre
{
namespace Ext
{
namespace
{
using A = TechniqueAdapter;
} // namespace

TechniqueAdapter::TechniqueAdapter(Technique* technique) : RenderObjectAdapter(technique)
{
}

TechniqueAdapter::~TechniqueAdapter() = default;

TechniqueAdapter* TechniqueAdapter::of(Technique* technique)
{
    if (!technique)
        return nullptr;
    const void* group = MaterialAdapter::groupOf(technique->getParent(), technique);
    auto* adapter = static_cast<TechniqueAdapter*>(
        AdapterTable::obtain(technique, group, [technique] { return new TechniqueAdapter(technique); }));
    adapter->refreshChildren();
    return adapter;
}

void TechniqueAdapter::refreshChildren()
{
    mPasses.clear();
    for (Pass* pass : getTechnique().getPasses())
        mPasses.push_back(PassAdapter::of(pass));
}

void TechniqueAdapter::notifyNeedsRecompile()
{
    if (getTechnique().getParent())
        getTechnique()._notifyNeedsRecompile();
}

void TechniqueAdapter::discardUnadopted()
{
    std::vector<OgreObject*> staged;
    for (OgreObject* object : mPasses)
    {
        auto* pass = PassAdapter::castFrom(object);
        if (pass && pass->getPass().getParent() != &getTechnique())
            staged.push_back(object);
    }
    mPasses.clear();
    for (OgreObject* object : staged)
        destroyObject(object);
}

void TechniqueAdapter::passesChanged()
{
    // Passes made by class name are staged elsewhere: the technique takes copies.
    for (OgreObject* object : mPasses)
    {
        auto* pass = PassAdapter::castFrom(object);
        if (pass && pass->getPass().getParent() != &getTechnique())
            MaterialStaging::adoptPass(pass->getPass(), getTechnique());
    }
    const Technique::Passes& passes = getTechnique().getPasses();
    for (std::size_t i = 0; i < passes.size(); ++i)
    {
        notifyNeedsRecompile();
        PassAdapter::of(passes[i])->setIndex(static_cast<std::uint16_t>(i));
    }
    refreshChildren();
}

bool TechniqueAdapter::hasColourWriteDisabled() const
{
    const Technique::Passes& passes = getTechnique().getPasses();
    if (passes.empty())
        return true;
    bool rgba[4];
    passes.front()->getColourWriteEnabled(rgba[0], rgba[1], rgba[2], rgba[3]);
    return !(rgba[0] || rgba[1] || rgba[2] || rgba[3]);
}

void TechniqueAdapter::createPropertySet()
{
    RenderPropertySetBuilder<A> b("Technique", "OgreObject");
    b.children(&A::mPasses, PassAdapter::getStaticClassInfo(), "Passes",
               "渲染通道，一个渲染技术由多个渲染通道组成，一个渲染通道表示把材质所属的模型渲染一遍，两个通道表示渲染两遍，"
               "每一个渲染通道分别设置不同的渲染方式。\r\n一个技术可以包含有1到16个渲染通路，当然，渲染通路用得越多，技术在渲染的时候开销越大。 ",
               &A::passesChanged);
    b.value<NameProperty, TOgreName>(
        "Name", "渲染技术的名字，不设置也可以，默认为空", [](A& a) { return RenderObjectAdapter::toName(a.getTechnique().getName()); },
        [](A& a, const TOgreName& n) { a.getTechnique().setName(RenderObjectAdapter::fromName(n)); });
    b.value<BoolProperty, bool>("IsSupported", "这个渲染技术是否支持",
                                [](A& a) { return a.getTechnique().isSupported(); }, nullptr, Property::PF_OUTPUT);
    b.value<NameProperty, TOgreName>(
        "SchemeName",
        "设置技术所属的“方案”。\r\n材质方案被用来控制从一套技术到另一套技术的转换。\r\n例如，你也许会使用这个属性定义材质的“高”、“中”、“低”"
        "复杂度水平，使得用户在权衡过后，可以挑选出显示效果与显示质量的适当比率。\r\n另一个可能的情况是，你可以针对顶级机器采用高动态范围"
        "全开的管线，而对于其他机器选用较简单的管线；这种问题就能够用“方案”来实现。\r\n默认的活动方案是“Default”。",
        [](A& a) { return RenderObjectAdapter::toName(a.getTechnique().getSchemeName()); },
        [](A& a, const TOgreName& n) {
            // OGRE's setter runs the needs-recompile step itself.
            a.getTechnique().setSchemeName(RenderObjectAdapter::fromName(n));
        });
    b.value<ShortProperty, short>("LodIndex", "设置该技术所属的细节层次索引。 ",
                                  [](A& a) { return short(a.getTechnique().getLodIndex()); },
                                  [](A& a, const short& v) { a.getTechnique().setLodIndex(std::uint16_t(v)); });
    b.registerSet();
}
bool TechniqueAdapter::save(Stream& stream)
{
    if (!RenderObjectAdapter::save(stream))
        return false;
    saveProperties(stream.getSerialiser());
    return true;
}

bool TechniqueAdapter::load(Stream& stream, Linker* linker)
{
    if (!RenderObjectAdapter::load(stream, linker))
        return false;
    loadProperties(stream.getSerialiser());
    passesChanged();
    return true;
}

} // namespace Ext
} // namespace Ogre
