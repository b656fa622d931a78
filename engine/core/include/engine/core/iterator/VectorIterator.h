#pragma once
#include "engine/core/iterator/ListIterator.h"

namespace Ogre
{
namespace Ext
{
// The list iterator over a vector. (OGRE 1.12 has a VectorIterator of its own, with
// another interface and no common base.)
template <class Container> class VectorIterator : public ListIterator<Container>
{
public:
    using ListIterator<Container>::ListIterator;
};
} // namespace Ext
} // namespace Ogre
