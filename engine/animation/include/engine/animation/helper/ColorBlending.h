#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreColourValue.h>

#include <cstdint>

namespace Ogre
{
class EntityHelper;

// One tinting layer of a colour channel of an entity.
class ColorBlending : public OgreObject
{
    OGRE_DECLARE_CLASS(ColorBlending)
public:
    enum BlendingType : std::int32_t
    {
        BT_Replace = 0,
        BT_Add = 1,
        BT_Sub = 2,
        BT_Mul = 3,
        BT_AlphaBlend = 4,
    };

    explicit ColorBlending(const TOgreName& name = TOgreName()) : OgreObject(name) {}

    // The colour below with this layer applied (no clamping).
    ColourValue apply(const ColourValue& below) const;

    static void registerProperties();

    std::int32_t type = BT_Add;
    ColourValue colour = ColourValue(1, 0, 0, 1);
    EntityHelper* owner = nullptr;
};
} // namespace Ogre
