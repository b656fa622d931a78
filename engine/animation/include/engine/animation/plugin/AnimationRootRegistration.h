#pragma once

namespace Ogre
{
namespace Ext
{
// What the engine root starts of the animation system itself (not the plug-in): the tree
// resource manager, the scene-node proxy's movable-object factory and the property sets of
// AnimNode and AnyValueSet. The render layer's start table cannot name
// this layer, so the caller that builds the root runs these around its life.
void startAnimationRootRegistration();
void stopAnimationRootRegistration();
} // namespace Ext
} // namespace Ogre
