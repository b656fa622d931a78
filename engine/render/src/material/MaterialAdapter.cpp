#include "engine/render/material/MaterialAdapter.h"

#include "engine/core/propcontainer/VectorProperty.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/TechniqueAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace Ogre
{
namespace Ext
{
namespace
{
using A = MaterialAdapter;

MaterialPtr managed(Material* material)
{
    MaterialManager* manager = MaterialManager::getSingletonPtr();
    if (!manager)
        return MaterialPtr();
    MaterialPtr found = static_pointer_cast<Material>(manager->getByHandle(material->getHandle()));
    return found.get() == material ? found : MaterialPtr();
}
} // namespace

MaterialAdapter::MaterialAdapter(Material* material) : RenderObjectAdapter(material)
{
    mWeak = managed(material);
    material->addListener(this);
}

MaterialAdapter::~MaterialAdapter()
{
    if (isAlive())
        getMaterial().removeListener(this);
}

void MaterialAdapter::loadingComplete(Ogre::Resource*)
{
    for (Technique* technique : getMaterial().getTechniques())
    {
        if (!technique->isSupported())
            continue;
        for (Pass* pass : technique->getPasses())
        {
            for (TextureUnitState* unit : pass->getTextureUnitStates())
            {
                if (auto* adapter = static_cast<TextureUnitStateAdapter*>(AdapterTable::find(unit)))
                    adapter->applyEffects();
            }
        }
    }
}

void MaterialAdapter::unloadingComplete(Ogre::Resource*)
{
    for (Technique* technique : getMaterial().getTechniques())
    {
        for (Pass* pass : technique->getPasses())
        {
            for (TextureUnitState* unit : pass->getTextureUnitStates())
            {
                if (auto* adapter = static_cast<TextureUnitStateAdapter*>(AdapterTable::find(unit)))
                    adapter->unload();
            }
        }
    }
}

bool MaterialAdapter::isAlive() const
{
    return mWeak.lock().get() == mTarget;
}

void MaterialAdapter::validate(Material* material)
{
    auto* adapter = static_cast<MaterialAdapter*>(AdapterTable::find(material));
    if (adapter && !adapter->isAlive())
        AdapterTable::dropGroup(material);
}

const void* MaterialAdapter::groupOf(Material* material, const void* child)
{
    if (!material)
        return child;
    validate(material);
    return material;
}

void MaterialAdapter::forget(Material* material)
{
    AdapterTable::dropGroup(material);
}

MaterialAdapter* MaterialAdapter::of(Material* material)
{
    if (!material)
        return nullptr;
    validate(material);
    if (!AdapterTable::find(material) && !managed(material))
        return nullptr;
    auto* adapter = static_cast<MaterialAdapter*>(
        AdapterTable::obtain(material, material, [material] { return new MaterialAdapter(material); }));
    adapter->refreshChildren();
    return adapter;
}

void MaterialAdapter::refreshChildren()
{
    mTechniques.clear();
    for (Technique* technique : getMaterial().getTechniques())
        mTechniques.push_back(TechniqueAdapter::of(technique));
    // OGRE puts the base level's 0 in front of the distances it was given.
    const Material::LodValueList& values = getMaterial().getUserLodValues();
    mLodDistances.assign(values.empty() ? values.begin() : values.begin() + 1, values.end());
}

void MaterialAdapter::discardUnadopted()
{
    std::vector<OgreObject*> staged;
    for (OgreObject* object : mTechniques)
    {
        auto* technique = TechniqueAdapter::castFrom(object);
        if (technique && technique->getTechnique().getParent() != &getMaterial())
            staged.push_back(object);
    }
    mTechniques.clear();
    for (OgreObject* object : staged)
        destroyObject(object);
}

void MaterialAdapter::techniquesChanged()
{
    // Techniques made by class name are staged elsewhere: the material takes copies.
    for (OgreObject* object : mTechniques)
    {
        auto* technique = TechniqueAdapter::castFrom(object);
        if (technique && technique->getTechnique().getParent() != &getMaterial())
            MaterialStaging::adoptTechnique(technique->getTechnique(), getMaterial());
    }
    getMaterial()._notifyNeedsRecompile();
    refreshChildren();
}

void MaterialAdapter::settle()
{
    Material* staged = &getMaterial();
    if (!MaterialStaging::isStaging(staged))
        return;
    Material* material = MaterialStaging::settle(*staged, fromName(mName));
    if (!material)
        return;
    staged->removeListener(this);
    AdapterTable::move(staged, material, material);
    mWeak = managed(material);
    material->addListener(this);
    MaterialStaging::remove(staged);
    refreshChildren();
}

void MaterialAdapter::lodDistancesChanged()
{
    getMaterial().setLodLevels(Material::LodValueList(mLodDistances.begin(), mLodDistances.end()));
}

void MaterialAdapter::createPropertySet()
{
    RenderPropertySetBuilder<A> b("Material", "Resource");
    b.children(&A::mTechniques, TechniqueAdapter::getStaticClassInfo(), "Techniques",
               "渲染技术，一个材质由N个渲染技术组成，不同电脑支持不同的渲染技术，通常用在高低配置的区分设置。",
               &A::techniquesChanged);
    b.value<BoolProperty, bool>(
        "ReceiveShadow",
        "这个属性控制着使用这种材质的物体上是否可以有阴影。\r\n一个物体是否可以接收到阴影是由多种因素复合决定的。\r\n"
        "注意透明物体从来不接收阴影，所以这个选项支队不透明的固体实心物体有效。\r\n默认: 开",
        [](A& a) { return a.getMaterial().getReceiveShadows(); },
        [](A& a, const bool& v) { a.getMaterial().setReceiveShadows(v); });
    b.value<BoolProperty, bool>(
        "TranReceiveShadow",
        "这个属性控制着透明物体是否可以生成特定种类的阴影。\r\n一个物体是否能够产生阴影，也是有多种因素复合决定的。\r\n"
        "例如，当使用纹理阴影时，透明材质一般是不渲染阴影的，因为它们不阻挡光线。\r\n而使用这个标记就重载了这一属性。\r\n默认: off",
        [](A& a) { return a.getMaterial().getTransparencyCastsShadows(); },
        [](A& a, const bool& v) { a.getMaterial().setTransparencyCastsShadows(v); });
    auto* element = new RealProperty(0, sizeof(float), 0, TOgreName(), "", TOgreName());
    auto* lod = new VectorProperty<std::vector<float>>(
        element, NodePropertySetBuilder::offsetOf(&A::mLodDistances), sizeof(std::vector<float>), 0,
        TOgreName("LodDistanceList"), "LOD距离的列表，让这个材质在这些距离上切换LOD细节程度", TOgreName("Material"),
        PropertyNotifier<A>::create(&A::lodDistancesChanged));
    b.add(lod);
    b.registerSet();
}
bool MaterialAdapter::save(Stream& stream)
{
    // The object's name in the stream is the material's.
    if (!MaterialStaging::isStaging(&getMaterial()))
        mName = toName(getMaterial().getName());
    if (!RenderObjectAdapter::save(stream))
        return false;
    saveProperties(stream.getSerialiser());
    return true;
}

bool MaterialAdapter::load(Stream& stream, Linker* linker)
{
    if (!RenderObjectAdapter::load(stream, linker))
        return false;
    loadProperties(stream.getSerialiser());
    techniquesChanged();
    settle();
    return true;
}

} // namespace Ext
} // namespace Ogre
