#include "engine/core/stream/StreamKey.h"

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<std::uint8_t> s_key{0};
}

void StreamKey::set(std::uint8_t key)
{
    s_key.store(key, std::memory_order_release);
}

std::uint8_t StreamKey::get()
{
    return s_key.load(std::memory_order_acquire);
}

void StreamKey::apply(void* buffer, std::size_t count)
{
    std::uint8_t key = get();
    std::uint8_t* bytes = static_cast<std::uint8_t*>(buffer);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] ^= key;
}
} // namespace Ogre
