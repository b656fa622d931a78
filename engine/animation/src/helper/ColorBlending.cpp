#include "engine/animation/helper/ColorBlending.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/IntProperty.h"

namespace Ogre
{
ColourValue ColorBlending::apply(const ColourValue& c) const
{
    switch (type)
    {
    case BT_Replace:
        return colour;
    case BT_Add:
        return c + colour;
    case BT_Sub:
        return c - colour;
    case BT_Mul:
        return c * colour;
    case BT_AlphaBlend:
        return ColourValue(c.r + (colour.r - c.r) * colour.a, c.g + (colour.g - c.g) * colour.a,
                           c.b + (colour.b - c.b) * colour.a, c.a);
    default:
        return c;
    }
}

void ColorBlending::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("OgreObject"));
    IntProperty* type = builder.add<IntProperty>(&ColorBlending::type, "BlendingType", "BlendingType");
    type->addEnumValue("BT_Replace", BT_Replace);
    type->addEnumValue("BT_Add", BT_Add);
    type->addEnumValue("BT_Sub", BT_Sub);
    type->addEnumValue("BT_Mul", BT_Mul);
    type->addEnumValue("BT_AlphaBlend", BT_AlphaBlend);
    builder.add<ColourProperty>(&ColorBlending::colour, "Color", "Color");
    builder.registerSet();
}
} // namespace Ogre
