#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Tessel
{
// Identity of a delegate: its bound member function and its target's address.
// A member-function pointer is two words here (code address or vtable slot,
// this-adjustment); both take part, so a function reached through different
// bases stays distinct.
struct DelegateKey
{
    std::uintptr_t method = 0;
    std::uintptr_t adjust = 0;
    const void* target = nullptr;

    template <class M> static DelegateKey make(M memberFunction, const void* target)
    {
        static_assert(sizeof(M) == 2 * sizeof(std::uintptr_t), "member-function pointer layout");
        DelegateKey key;
        std::uintptr_t words[2];
        std::memcpy(words, &memberFunction, sizeof(words));
        key.method = words[0];
        key.adjust = words[1];
        key.target = target;
        return key;
    }

    bool operator==(const DelegateKey& o) const
    {
        return method == o.method && adjust == o.adjust && target == o.target;
    }
};

// (method << 16) | target, as the keys' hash.
struct DelegateKeyHash
{
    std::size_t operator()(const DelegateKey& key) const
    {
        return (std::size_t(key.method) << 16) ^ std::size_t(key.adjust) ^
               reinterpret_cast<std::uintptr_t>(key.target);
    }
};
} // namespace Tessel
