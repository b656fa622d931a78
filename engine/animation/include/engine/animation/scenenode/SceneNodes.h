#pragma once

namespace Ogre
{
// The scene node kinds of node graphs: property sets and factories in one order,
// removed in the same order.
namespace SceneNodes
{
void registerNodes();
// A kind whose factory is already gone is skipped.
void unregisterNodes();
} // namespace SceneNodes
} // namespace Ogre
