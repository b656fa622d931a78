#pragma once
#include "engine/core/propcontainer/ListOperator.h"
#include "engine/core/propcontainer/SequenceProperty.h"

namespace Ogre
{
// A std::list member whose elements are values; as VectorProperty.
template <class C, class Op = ListOperator<C>>
class ListProperty : public SequenceProperty<C, Op>
{
public:
    using SequenceProperty<C, Op>::SequenceProperty;
};
} // namespace Ogre
