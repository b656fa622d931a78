#pragma once
#include <cstddef>

// Set when the build has a leak checker (AddressSanitizer or LeakSanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define KORV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KORV_LEAK_CHECKED 1
#endif
#endif

namespace Ogre
{
// Memory the allocators map themselves is not scanned by the leak checker of a
// sanitizer build, so heap blocks referenced only from there would be reported as
// leaks. Mapped regions are registered while they live; in other builds these do nothing.
namespace LeakCheckRegions
{
void add(const void* base, std::size_t bytes);
// Exactly the base and size given to add.
void remove(const void* base, std::size_t bytes);
} // namespace LeakCheckRegions
} // namespace Ogre
