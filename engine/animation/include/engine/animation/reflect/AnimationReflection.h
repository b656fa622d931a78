#pragma once

namespace Ogre
{
// The property sets of the rendering classes reflected beside the animation code:
// particle emitters, lights and node-track keys.
namespace AnimationReflection
{
void createPropertySets();
void removePropertySets();
} // namespace AnimationReflection
} // namespace Ogre
