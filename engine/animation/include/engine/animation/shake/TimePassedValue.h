#pragma once
#include "engine/animation/shake/HeldRealValue.h"

namespace Ogre
{
// The last frame's time, copied in by the time controller.
class TimePassedValue : public HeldRealValue
{
};
} // namespace Ogre
