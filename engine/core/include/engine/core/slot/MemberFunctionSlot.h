#pragma once
#include "engine/core/slot/SlotFunctorBase.h"

namespace Ogre
{
// Calls one member function of an object it does not own.
template <class T> class MemberFunctionSlot : public SlotFunctorBase
{
public:
    using Handler = bool (T::*)(DownloadMessage&);

    MemberFunctionSlot(Handler handler, T* object) : mHandler(handler), mObject(object) {}

    bool operator()(DownloadMessage& message) override { return (mObject->*mHandler)(message); }

private:
    Handler mHandler;
    T* mObject;
};
} // namespace Ogre
