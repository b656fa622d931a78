#pragma once
#include "engine/animation/shake/HeldRealValue.h"

namespace Ogre
{
// The wave's latest value, written by the shake controller.
class CameraShakeValue : public HeldRealValue
{
};
} // namespace Ogre
