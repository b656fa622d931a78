#pragma once
#include "engine/core/memory/AllocatedObject.h"

namespace Ogre
{
class SlotFunctorBase;

// Holds one functor. Copying copies the pointer, not the functor; the holder kept by a
// subscription owns the functor until the subscription is disconnected.
struct SlotSubscriber : public Ext::GeneralAllocatedObject
{
    explicit SlotSubscriber(SlotFunctorBase* functor = nullptr) : functor(functor) {}

    SlotFunctorBase* functor;
};
} // namespace Ogre
