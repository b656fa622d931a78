#pragma once
#include "engine/core/propcontainer/SequenceOperator.h"

namespace Ogre
{
// Access to a std::list member.
template <class C>
struct ListOperator : SequenceOperator<C>
{
};
} // namespace Ogre
