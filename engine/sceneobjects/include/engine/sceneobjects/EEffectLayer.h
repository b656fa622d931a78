#pragma once
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"

#include <cstdint>

namespace Ogre
{
// One texture replacement in the material of one element of an effect.
class EEffectLayer : public OgreObject
{
    OGRE_DECLARE_CLASS(EEffectLayer)

public:
    explicit EEffectLayer(const TOgreName& name = TOgreName()) : OgreObject(name) {}
    EEffectLayer(const EEffectLayer& other) : OgreObject(other.mName) { *this = other; }
    EEffectLayer& operator=(const EEffectLayer& other);
    // The four own fields; the name is not compared.
    bool operator==(const EEffectLayer& other) const;
    bool operator!=(const EEffectLayer& other) const { return !(*this == other); }

    static void definePropertySet();
    static void undefinePropertySet();

    TOgreName effectElementName;
    TOgreName textureName;
    // Negative: pass 0 / unit 0.
    std::int16_t passIndex = -1;
    std::int16_t textureUnitIndex = -1;
};

// Layers are read only inside the records of the effect objects that hold them.
class EEffectLayerFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override;
    // Throws: a layer has no record of its own in a stream.
    OgreObject* createAndLoad(Stream& stream) override;
};
} // namespace Ogre
