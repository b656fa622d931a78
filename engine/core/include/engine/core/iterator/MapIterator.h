#pragma once
#include <utility>

namespace Ogre
{
namespace Ext
{
// Walks an associative container that an engine class hands out. Polymorphic like the
// list iterator. (OGRE 1.12 has a MapIterator of its own, with another interface.)
template <class Container> class MapIterator
{
public:
    using Iterator = decltype(std::declval<Container&>().begin());
    using KeyType = typename Container::key_type;
    using MappedType = typename Container::mapped_type;

    explicit MapIterator(Container& container)
        : mCurrent(container.begin()), mEnd(container.end()), mContainer(&container)
    {
    }
    MapIterator(const MapIterator&) = default;
    MapIterator& operator=(const MapIterator&) = default;
    virtual ~MapIterator() = default;

    bool hasMore() const { return mCurrent != mEnd; }
    // A copy of the mapped value at the current position; moves on.
    MappedType getNext() { return (mCurrent++)->second; }
    // The key at the current position, without moving.
    KeyType peekNextKey() const { return mCurrent->first; }
    void moveNext() { ++mCurrent; }

protected:
    Iterator mCurrent;
    Iterator mEnd;
    Container* mContainer;
};
} // namespace Ext
} // namespace Ogre
