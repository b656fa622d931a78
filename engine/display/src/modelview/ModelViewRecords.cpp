#include "engine/display/modelview/ModelViewRecords.h"

#include <OgreMath.h>

#include <cmath>

namespace Ogre
{
std::string equipListText(const std::vector<EquipInfo>& equips)
{
    std::string text = "Equips[";
    for (const EquipInfo& equip : equips)
        text += "装备[" + equip.name + "," + equip.resourceName + "],";
    return text + "]";
}

std::string appearanceText(const AppearanceInfo& appearance)
{
    return appearance.modelName.toString() + equipListText(appearance.equips);
}

float wrapAngle(float angle, float limit)
{
    const float r = std::fmod(angle, 2.0f * limit);
    if (r > limit)
        return r - 2.0f * limit;
    if (r < -limit)
        return r + 2.0f * limit;
    return r;
}

void wrapYawPitch(float& yaw, float& pitch)
{
    yaw = wrapAngle(yaw, Math::PI);
    pitch = wrapAngle(pitch, Math::HALF_PI);
}
} // namespace Ogre
