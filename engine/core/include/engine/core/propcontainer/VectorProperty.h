#pragma once
#include "engine/core/propcontainer/SequenceProperty.h"
#include "engine/core/propcontainer/VectorOperator.h"

namespace Ogre
{
// A std::vector member whose elements are values (numbers, names, vectors, structures,
// or pointers the vector does not own). The caller makes the element property.
template <class C, class Op = VectorOperator<C>>
class VectorProperty : public SequenceProperty<C, Op>
{
public:
    using SequenceProperty<C, Op>::SequenceProperty;
};
} // namespace Ogre
