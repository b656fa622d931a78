#pragma once
#include "engine/core/thread/Runnable.h"

namespace Ogre
{
// Turns a member function of an object into a runnable.
template <class C> class RunnableAdapter : public Runnable
{
public:
    using Method = void (C::*)();

    RunnableAdapter(C& object, Method method) : mObject(&object), mMethod(method) {}
    RunnableAdapter(const RunnableAdapter&) = delete;
    RunnableAdapter& operator=(const RunnableAdapter&) = delete;

    void run() override { (mObject->*mMethod)(); }

private:
    C* mObject;
    Method mMethod;
};
} // namespace Ogre
