#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class IEObject;

// One piece of equipment on a model: its slot name, resource, optional bone and offset.
struct EquipInfo
{
    std::string name;
    std::string resourceName;
    std::string boneName;
    Vector3 offsetPosition = Vector3::ZERO;
    Vector3 offsetScale = Vector3::UNIT_SCALE;
    Vector3 offsetRotation = Vector3::ZERO;
    std::string offsetText;
    IEObject* object = nullptr;
};

// The model resource and its equipment: what a wrapper hands out to show the same look.
struct AppearanceInfo
{
    TOgreName modelName;
    std::vector<EquipInfo> equips;
};

// "Equips[" then "装备[name,resource]," for each piece, then "]".
std::string equipListText(const std::vector<EquipInfo>& equips);
// The model name followed by the equipment text.
std::string appearanceText(const AppearanceInfo& appearance);

struct PositionInfo
{
    Vector3 first = Vector3::ZERO;
    Vector3 second = Vector3::ZERO;
    Vector3 third = Vector3::UNIT_SCALE;
};

struct ModelViewWrapperInfo
{
    std::uint32_t words[8] = {};
};

// The wrapper's pending notification bits, handled lowest first.
enum ModelViewPendingBit : std::uint32_t
{
    MVP_ORIENTATION = 0x1,
    MVP_SCALE = 0x2,
    MVP_POSITION = 0x4,
    MVP_TURN_FINISHED = 0x8,
    MVP_MOVE_STATE = 0x10,
    MVP_MOVE_STOPPED = 0x20,
    MVP_ATTACHED_TO_BONE = 0x40,
    MVP_DETACHED_FROM_BONE = 0x80,
    MVP_ATTACH_FAILED = 0x100,
    MVP_DETACH_FAILED = 0x200,
    MVP_FADE_FINISHED = 0x400,
    MVP_MODEL_LOADED = 0x800,
};

// The angle brought into [-limit, limit] by whole turns of 2 * limit.
float wrapAngle(float angle, float limit);
// Yaw within [-pi, pi], pitch within [-pi/2, pi/2].
void wrapYawPitch(float& yaw, float& pitch);
} // namespace Ogre
