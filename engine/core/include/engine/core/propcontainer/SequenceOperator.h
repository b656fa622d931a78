#pragma once
#include <cstddef>
#include <iterator>

namespace Ogre
{
// The operations through which the vector and list properties reach their container.
template <class C>
struct SequenceOperator
{
    using Element = typename C::value_type;
    using Iterator = typename C::iterator;

    static std::size_t count(const C& container) { return container.size(); }
    static void clear(C& container) { container.clear(); }
    static void append(C& container, const Element& element) { container.push_back(element); }
    // The element at a position below the count.
    static Iterator at(C& container, std::size_t index) { return std::next(container.begin(), index); }
    static void erase(C& container, Iterator position) { container.erase(position); }
};
} // namespace Ogre
