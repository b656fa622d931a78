#pragma once
#include "engine/animation/skeleton/BoneAtom.h"

namespace Ogre
{
class Animation;

// Adds every node track of the animation whose handle is a bone index into that bone's
// atom at the time, weight and scale, the way OGRE applies a node track to a node.
// Tracks whose handle lies outside the list are skipped.
void applyToBoneAtoms(const Animation& animation, BoneAtomList& atoms, float timePos, float weight, float scale);
} // namespace Ogre
