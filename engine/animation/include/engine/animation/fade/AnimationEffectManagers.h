#pragma once

namespace Ogre
{
// The fade and camera-shake managers the engine root starts beside its own.
namespace AnimationEffectManagers
{
void start();
void stop();
} // namespace AnimationEffectManagers
} // namespace Ogre
