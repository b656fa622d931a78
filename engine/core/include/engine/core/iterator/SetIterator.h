#pragma once
#include "engine/core/iterator/ListIterator.h"

namespace Ogre
{
// The list iterator over a set.
template <class Container> class SetIterator : public ListIterator<Container>
{
public:
    using ListIterator<Container>::ListIterator;
};
} // namespace Ogre
