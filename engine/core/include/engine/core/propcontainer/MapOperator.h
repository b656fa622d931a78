#pragma once
#include <cstddef>
#include <iterator>

namespace Ogre
{
// Access to a std::map member: entries in key order, one entry per key.
template <class C>
struct MapOperator
{
    using Key = typename C::key_type;
    using Mapped = typename C::mapped_type;
    using Iterator = typename C::iterator;

    static std::size_t count(const C& container) { return container.size(); }
    static void clear(C& container) { container.clear(); }
    // False, and nothing changed, when the key is present.
    static bool insert(C& container, const Key& key, const Mapped& value)
    {
        return container.emplace(key, value).second;
    }
    // The entry at a position below the count.
    static Iterator at(C& container, std::size_t index) { return std::next(container.begin(), index); }
    static Iterator find(C& container, const Key& key) { return container.find(key); }
    static bool isEnd(const C& container, Iterator position) { return position == container.end(); }
    static void erase(C& container, Iterator position) { container.erase(position); }
    static const Key& keyOf(Iterator position) { return position->first; }
    static Mapped& valueOf(Iterator position) { return position->second; }
};
} // namespace Ogre
