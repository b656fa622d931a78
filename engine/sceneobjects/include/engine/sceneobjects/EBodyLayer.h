#pragma once
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"

#include <cstddef>
#include <cstdint>

namespace Ogre
{
class EObject;

// One operation on the sub-entities of a mesh; applied in ascending layer order.
struct EBodyLayer : public OgreObject
{
    OGRE_DECLARE_CLASS(EBodyLayer)

public:
    enum Operation : std::int32_t
    {
        EBO_None = 0,
        EBO_ShowSubEntity = 1,
        EBO_HideSubEntity = 2,
        EBO_ShowAllSubEntities = 3,
        EBO_HideAllSubEntities = 4,
        ETO_SetSubEntityTexture = 5,
        ETO_SetAllSubEntitiesTexture = 6,
        ETO_SetSubEntityMaterial = 9,
        ETO_SetAllSubEntitiesMaterial = 10,
        ESO_SetSubEntitySelector = 11,
    };

    explicit EBodyLayer(const TOgreName& name = TOgreName()) : OgreObject(name) {}
    EBodyLayer(const EBodyLayer& other) : OgreObject(other.mName) { *this = other; }
    EBodyLayer& operator=(const EBodyLayer& other);

    // Every field but the name, owner included.
    bool operator==(const EBodyLayer& other) const { return cacheEquals(other) && owner == other.owner; }
    // Every field but the name and the owner.
    bool cacheEquals(const EBodyLayer& other) const;
    std::uint32_t hash() const;

    bool useIndex = false;
    TOgreName subEntityName;
    std::int32_t subEntityIndex = 0;
    std::int32_t operation = EBO_None;
    std::int32_t layer = 0;
    TOgreName resourceName;
    bool alphaTest = false;
    std::int16_t passIndex = -1;
    std::int16_t textureUnitIndex = -1;
    EObject* owner = nullptr;
};

// Layers are read only inside the records of the objects that hold them.
class EBodyLayerFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // Throws: a layer has no record of its own in a stream.
    OgreObject* createAndLoad(Stream& stream) override;
};
} // namespace Ogre
