#pragma once
#include "engine/animation/skeleton/BoneAtom.h"

namespace Ogre
{
// Adds a pose on top of an atom at a weight: in full at 1 or more, scaled below, nothing
// at 0 or less (position added, orientation and scale multiplied).
void addBoneAtom(BoneAtom& atom, const BoneAtom& pose, float weight);
// Mixes an atom towards a pose: f of the pose and 1 - f of the atom.
void mixBoneAtom(BoneAtom& atom, const BoneAtom& pose, float f);
} // namespace Ogre
