// The module's one export: hands out a Lua host for the two identifiers.
#include "LuaModuleHost.h"

#include "client/core/script/LuaHostIdentity.h"
#include "client/core/script/ScriptResult.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace
{
// Hosts live as long as the module; callers never free them.
std::mutex hostsLock;
std::vector<std::unique_ptr<LuaModuleHost>>& hosts()
{
    static std::vector<std::unique_ptr<LuaModuleHost>> all;
    return all;
}
} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t DllGetObject(const ScriptGuid* classId,
                                                                           const ScriptGuid* interfaceId,
                                                                           void** host)
{
    if (!classId || !interfaceId || !host)
        return ScriptResult::BadPointer;
    *host = nullptr;
    if (!(*classId == LuaHostIdentity::HostClassId) || !(*interfaceId == LuaHostIdentity::HostInterfaceId))
        return ScriptResult::UnknownClass;
    std::unique_ptr<LuaModuleHost> made(new (std::nothrow) LuaModuleHost);
    if (!made)
        return ScriptResult::Failed;
    std::lock_guard<std::mutex> guard(hostsLock);
    hosts().push_back(std::move(made));
    *host = static_cast<ILuaModuleHost*>(hosts().back().get());
    return ScriptResult::Ok;
}
