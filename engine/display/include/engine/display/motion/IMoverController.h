#pragma once
#include "engine/collision/DirectedMagnitude.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

namespace Ogre
{
class ICollisionObject;
class ICollisionWorld;

// What a mover reads and writes each step; kept by the movement controller.
struct MoverState
{
    Vector3 position = Vector3::ZERO; // the feet, world space
    Quaternion orientation = Quaternion::IDENTITY;
    DirectedMagnitude acceleration;
    DirectedMagnitude velocity;
    bool limitsEnabled = false;
    Vector3 lowerLimit = Vector3::ZERO;
    Vector3 upperLimit = Vector3::ZERO;
    Vector3 moveDirection = Vector3::ZERO; // the wished walk, local frame
    float moveSpeed = 0.0f;
    ICollisionWorld* collisionWorld = nullptr;

    // The walk of a step, in world space.
    DirectedMagnitude walkStep(float seconds) const
    {
        return DirectedMagnitude::make(orientation * moveDirection, moveSpeed * seconds);
    }
    // Accelerates the velocity over a step, within the limits when they are on, and
    // answers the fall of that step.
    DirectedMagnitude accelerate(float seconds)
    {
        velocity = DirectedMagnitude::add(
            velocity, DirectedMagnitude::make(acceleration.direction(), acceleration.w * seconds));
        if (limitsEnabled)
        {
            Vector3 v = velocity.vector();
            for (int i = 0; i < 3; ++i)
                v[i] = std::max(std::min(v[i], upperLimit[i]), lowerLimit[i]);
            velocity = DirectedMagnitude::fromVector(v);
        }
        return DirectedMagnitude::make(velocity.direction(), velocity.w * seconds);
    }
};

// A mover's answer for one step.
struct MoverResult
{
    enum Status : std::int32_t
    {
        LANDED = 1,
        IN_AIR = 2,
        SLIDING = 3,
    };
    static constexpr float NO_GROUND = std::numeric_limits<float>::max();

    Vector3 position = Vector3::ZERO;
    Vector3 normal = Vector3::ZERO; // zero: none
    std::int32_t status = IN_AIR;
    float groundDistance = NO_GROUND;
    DirectedMagnitude slide;
    std::set<ICollisionObject*> touched;
    float landedFraction = 0.0f;
};

// Turns a character's wished motion into its next position against the collision world.
class IMoverController
{
public:
    // Ground rays and sweeps skip water (0x40).
    static constexpr std::uint32_t GROUND_MASK = 0xFFFFFFBFu;

    virtual ~IMoverController() = default;
    // One step of the given seconds; true when the state's position or orientation changed.
    virtual bool move(float seconds, MoverState& state, MoverResult& result) = 0;
};
} // namespace Ogre
