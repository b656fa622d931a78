#include "engine/sceneobjects/EEffectLayer.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ShortProperty.h"

namespace Ogre
{
EEffectLayer& EEffectLayer::operator=(const EEffectLayer& other)
{
    mName = other.mName;
    effectElementName = other.effectElementName;
    textureName = other.textureName;
    passIndex = other.passIndex;
    textureUnitIndex = other.textureUnitIndex;
    return *this;
}

bool EEffectLayer::operator==(const EEffectLayer& other) const
{
    return effectElementName == other.effectElementName && textureName == other.textureName &&
           passIndex == other.passIndex && textureUnitIndex == other.textureUnitIndex;
}

void EEffectLayer::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    const TOgreName className("EEffectLayer");
    if (!system || system->getPropertySet(className))
        return;
    using B = NodePropertySetBuilder;
    using L = EEffectLayer;
    auto* set = new PropertySet(className, TOgreName("OgreObject"));
    set->addProperty(new NameProperty(B::offsetOf(&L::effectElementName), sizeof(TOgreName), 0,
                                      TOgreName("EffectElementName"), "替换光效中EffectElement的名字",
                                      TOgreName()));
    set->addProperty(new NameProperty(B::offsetOf(&L::textureName), sizeof(TOgreName), 0,
                                      TOgreName("TextureName"), "替换成这个纹理", TOgreName()));
    set->addProperty(new ShortProperty(B::offsetOf(&L::passIndex), sizeof(std::int16_t), 0,
                                       TOgreName("PassIndex"), "纹理在材质中的Pass索引", TOgreName()));
    set->addProperty(new ShortProperty(B::offsetOf(&L::textureUnitIndex), sizeof(std::int16_t), 0,
                                       TOgreName("TextureUnitIndex"), "纹理单元在Pass中的索引", TOgreName()));
    system->registerPropertySet(set);
}

void EEffectLayer::undefinePropertySet()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        system->unregisterPropertySet(TOgreName("EEffectLayer"));
}

OgreObject* EEffectLayerFactory::createInstance(const TOgreName& name)
{
    return new EEffectLayer(name);
}

OgreObject* EEffectLayerFactory::createAndLoad(Stream&)
{
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED, "can't create EEffectLayer from stream",
                  "EEffectLayerFactory::createInstance");
}
} // namespace Ogre
