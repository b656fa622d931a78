#pragma once
#include "engine/core/propcontainer/SequenceOperator.h"

namespace Ogre
{
// Access to a std::vector member.
template <class C>
struct VectorOperator : SequenceOperator<C>
{
};
} // namespace Ogre
