#pragma once
#include "engine/render/scene/MovableObjectAdapter.h"

#include <cstdint>

namespace Ogre
{
class Light;

namespace Ext
{
// The reflected form of an OGRE light ("Light", under "MovableObject") and its stored
// form. OGRE lights are placed by their scene node: the stored position and direction
// are the node's.
class LightAdapter : public MovableObjectAdapter
{
    OGRE_DECLARE_CLASS(LightAdapter)

public:
    enum EffectType : std::int32_t
    {
        ET_MOVE_STATIC = 0,
        ET_MOVE = 1,
        ET_STATIC = 2,
    };

    explicit LightAdapter(Light* light);

    static LightAdapter* of(Light* light);
    static void createPropertySet();

    Light& getLight() const;

    // The movable object's header, then the light's fields without a chunk.
    bool save(Stream& stream) override;
    // Reads what save wrote; the position and direction stay the node's.
    bool load(Stream& stream, Linker* linker) override;

    // Makes lights by class name in the scene manager RenderObjectMakers names (set for
    // OGRE's type "Light" while the animation rows run).
    static OgreObject* make(const TOgreName& name, StreamSerialiser* head);

    // OGRE's lights have no influence type: the adapter keeps it.
    std::int32_t mEffectType = ET_MOVE_STATIC;

private:
    // All three factors 0 is no light at all: back to 1, 0, 0.
    static void setAttenuationFactor(Light& light, int index, float value);
};
} // namespace Ext
} // namespace Ogre
