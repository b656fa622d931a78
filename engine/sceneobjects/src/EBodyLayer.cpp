#include "engine/sceneobjects/EBodyLayer.h"

#include "engine/core/exception/EngineException.h"

namespace Ogre
{
EBodyLayer& EBodyLayer::operator=(const EBodyLayer& other)
{
    mName = other.mName;
    useIndex = other.useIndex;
    subEntityName = other.subEntityName;
    subEntityIndex = other.subEntityIndex;
    operation = other.operation;
    layer = other.layer;
    resourceName = other.resourceName;
    alphaTest = other.alphaTest;
    passIndex = other.passIndex;
    textureUnitIndex = other.textureUnitIndex;
    owner = other.owner;
    return *this;
}

bool EBodyLayer::cacheEquals(const EBodyLayer& other) const
{
    return useIndex == other.useIndex && subEntityName == other.subEntityName &&
           subEntityIndex == other.subEntityIndex && operation == other.operation && layer == other.layer &&
           resourceName == other.resourceName && alphaTest == other.alphaTest && passIndex == other.passIndex &&
           textureUnitIndex == other.textureUnitIndex;
}

std::uint32_t EBodyLayer::hash() const
{
    auto word = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    return word(passIndex) ^ word(textureUnitIndex) ^ (alphaTest ? 1u : 0u) ^ (useIndex ? 1u : 0u) ^
           word(resourceName.getIndex()) ^ word(resourceName.getNumber()) ^ word(subEntityName.getIndex()) ^
           word(subEntityName.getNumber()) ^ word(layer) ^ word(operation) ^ word(subEntityIndex);
}

OgreObject* EBodyLayerFactory::createInstance(const TOgreName& name)
{
    return new EBodyLayer(name);
}

OgreObject* EBodyLayerFactory::createAndLoad(Stream&)
{
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED, "can't create EBodylayer from stream",
                  "EBodyLayerFactory::createInstance");
}
} // namespace Ogre
