#include "memory/LeakCheckRegions.h"

#ifdef KORV_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace Ogre
{
namespace LeakCheckRegions
{
void add(const void* base, std::size_t bytes)
{
#ifdef KORV_LEAK_CHECKED
    if (base && bytes)
        __lsan_register_root_region(base, bytes);
#else
    (void)base;
    (void)bytes;
#endif
}

void remove(const void* base, std::size_t bytes)
{
#ifdef KORV_LEAK_CHECKED
    if (base && bytes)
        __lsan_unregister_root_region(base, bytes);
#else
    (void)base;
    (void)bytes;
#endif
}
} // namespace LeakCheckRegions
} // namespace Ogre
