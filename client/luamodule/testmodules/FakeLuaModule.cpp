// Stand-ins for a broken Lua host module, one behaviour per build.
#include "client/core/script/ScriptGuid.h"
#include "client/core/script/ScriptResult.h"

#include <cstdint>

#if defined(FAKE_NULL_HOST) || defined(FAKE_FAILING)
extern "C" __attribute__((visibility("default"))) std::int32_t DllGetObject(const ScriptGuid*, const ScriptGuid*,
                                                                           void** host)
{
#if defined(FAKE_NULL_HOST)
    *host = nullptr; // reports success without an object
    return 1;
#else
    static int notAHost = 0;
    *host = &notAHost; // a pointer that must not be kept
    return static_cast<std::int32_t>(0x80070057);
#endif
}
#else
// No export at all.
extern "C" __attribute__((visibility("default"))) int FakeLuaModuleMarker()
{
    return 1;
}
#endif
