#pragma once
#include "engine/core/pointer/ReferenceCounter.h"
#include "engine/core/pointer/ReleasePolicyDelete.h"

#include <functional>
#include <utility>

namespace Ogre
{
namespace Ext
{
// A pointer shared through a separately allocated counter, released by a policy chosen
// per pointee type. Copies may be made and dropped on different threads; one
// SharedPtr object is not itself safe to assign and read from two threads at once.
// (OGRE 1.12's Ogre::SharedPtr is a std::shared_ptr without release policies.)
template <class T, class RC = ReferenceCounter, class RP = ReleasePolicyDelete<T>> class SharedPtr
{
public:
    SharedPtr() = default;
    // A new counter of 1, also for a null pointer.
    explicit SharedPtr(T* object) : mCounter(new RC), mPointer(object) {}
    SharedPtr(const SharedPtr& other) : mCounter(other.mCounter), mPointer(other.mPointer)
    {
        if (mCounter)
            mCounter->addReference();
    }
    SharedPtr& operator=(const SharedPtr& other)
    {
        if (this == &other)
            return *this;
        SharedPtr copy(other);
        swap(copy);
        return *this;
    }
    ~SharedPtr() { release(); }

    // Binds a raw pointer with a new counter of 1, releasing the old pointee; nothing
    // when the pointer is the one already held.
    void assign(T* object)
    {
        if (object == mPointer)
            return;
        SharedPtr fresh(object);
        swap(fresh);
    }

    void swap(SharedPtr& other)
    {
        std::swap(mCounter, other.mCounter);
        std::swap(mPointer, other.mPointer);
    }

    // Drops this reference; the last one releases the pointee through the policy.
    void release()
    {
        if (!mCounter)
            return;
        if (mCounter->dropReference())
        {
            RP::release(mPointer);
            delete mCounter;
        }
        mPointer = nullptr;
        mCounter = nullptr;
    }

    T* get() const { return mPointer; }
    T* operator->() const { return mPointer; }
    T& operator*() const { return *mPointer; }
    bool isNull() const { return mPointer == nullptr; }
    // 0 for an empty pointer.
    std::int32_t getUseCount() const { return mCounter ? mCounter->getCount() : 0; }

    bool operator==(const SharedPtr& other) const { return mPointer == other.mPointer; }
    bool operator!=(const SharedPtr& other) const { return mPointer != other.mPointer; }
    // Ordered by the pointees' identity, so shared pointers can key ordered containers.
    bool operator<(const SharedPtr& other) const { return std::less<T*>()(mPointer, other.mPointer); }

private:
    RC* mCounter = nullptr;
    T* mPointer = nullptr;
};
} // namespace Ext
} // namespace Ogre
