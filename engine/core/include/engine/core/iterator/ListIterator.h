#pragma once
#include <utility>

namespace Ogre
{
// Walks a sequence or set that an engine class hands out instead of the container
// itself. Polymorphic so that it can be destroyed through a base pointer. The
// container must not change while the iterator is used.
template <class Container> class ListIterator
{
public:
    using Iterator = decltype(std::declval<Container&>().begin());
    using ValueType = typename Container::value_type;

    explicit ListIterator(Container& container)
        : mCurrent(container.begin()), mEnd(container.end()), mContainer(&container)
    {
    }
    ListIterator(const ListIterator&) = default;
    ListIterator& operator=(const ListIterator&) = default;
    virtual ~ListIterator() = default;

    bool hasMore() const { return mCurrent != mEnd; }
    // The element at the current position; moves on.
    ValueType getNext() { return *mCurrent++; }

protected:
    Iterator mCurrent;
    Iterator mEnd;
    Container* mContainer;
};
} // namespace Ogre
