#pragma once
// Text algorithms shared by String and WString.
#include <cstddef>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tessel
{
namespace TextAlgo
{
template <class C> std::size_t zlen(const std::basic_string<C>& s)
{
    std::size_t n = 0;
    while (n < s.size() && s[n] != C(0))
        ++n;
    return n;
}

template <class C> bool inSet(C c, const C* set)
{
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

template <class C> void trimLeft(std::basic_string<C>& s, const C* set)
{
    if (s.empty() || !set || !*set)
        return;
    std::size_t n = 0;
    while (n < s.size() && inSet(s[n], set))
        ++n;
    s.erase(0, n);
}

template <class C> void trimRight(std::basic_string<C>& s, const C* set)
{
    if (s.empty() || !set || !*set)
        return;
    std::size_t end = s.size();
    while (end > 0 && inSet(s[end - 1], set))
        --end;
    s.erase(end);
}

template <class C> std::basic_string<C> left(const std::basic_string<C>& s, std::size_t n)
{
    return s.substr(0, std::min(n, s.size()));
}
template <class C> std::basic_string<C> right(const std::basic_string<C>& s, std::size_t n)
{
    n = std::min(n, s.size());
    return s.substr(s.size() - n);
}
template <class C> std::basic_string<C> mid(const std::basic_string<C>& s, std::size_t pos, std::size_t count)
{
    pos = std::min(pos, s.size());
    return s.substr(pos, count);
}
template <class C> std::basic_string<C> beforeFirst(const std::basic_string<C>& s, C ch)
{
    std::size_t p = s.find(ch);
    return p == std::basic_string<C>::npos ? std::basic_string<C>() : s.substr(0, p);
}
template <class C> std::basic_string<C> afterLast(const std::basic_string<C>& s, C ch)
{
    std::size_t p = s.rfind(ch);
    return p == std::basic_string<C>::npos ? std::basic_string<C>() : s.substr(p + 1);
}

template <class C> void replaceChar(std::basic_string<C>& s, C from, C to)
{
    for (std::size_t i = 0; i < s.size() && s[i] != C(0); ++i)
        if (s[i] == from)
            s[i] = to;
}

// Resumes at p + len(to) - len(from) + 1, so a longer 'from' may look into the inserted text.
template <class C>
void replaceAll(std::basic_string<C>& s, const std::basic_string<C>& fromText, const std::basic_string<C>& toText)
{
    std::basic_string<C> from = fromText.substr(0, zlen(fromText));
    std::basic_string<C> to = toText.substr(0, zlen(toText));
    if (from.empty())
        return;
    std::size_t pos = 0;
    while (pos <= s.size())
    {
        std::size_t p = s.find(from, pos);
        if (p == std::basic_string<C>::npos)
            break;
        s.replace(p, from.size(), to);
        pos = p + to.size() - from.size() + 1;
    }
}

// Part of a zero-terminated view: pos beyond the end is out_of_range.
template <class C>
std::basic_string<C> partOf(const C* s, std::size_t len, std::size_t pos, std::size_t count)
{
    if (pos > len)
        throw std::out_of_range("Tessel string position beyond end");
    return std::basic_string<C>(s + pos, std::min(count, len - pos));
}
} // namespace TextAlgo
} // namespace Tessel
