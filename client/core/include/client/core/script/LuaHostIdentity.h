#pragma once
#include "client/core/script/ScriptGuid.h"

#include <cstdint>

// How the client finds the Lua host: the module file in the program's folder,
// its export, and the two identifiers the export is called with, in this order.
namespace LuaHostIdentity
{
constexpr const char* ModuleFile = "LuaModule.so";
constexpr const char* ExportName = "DllGetObject";
// {ACD5BE26-2F6D-46F5-9416-3B5B23ECBB36}
constexpr ScriptGuid HostClassId = {0xACD5BE26, 0x2F6D, 0x46F5, {0x94, 0x16, 0x3B, 0x5B, 0x23, 0xEC, 0xBB, 0x36}};
// {0D41F592-736D-4E48-AC90-C6FE523D4DF4}
constexpr ScriptGuid HostInterfaceId = {0x0D41F592, 0x736D, 0x4E48, {0xAC, 0x90, 0xC6, 0xFE, 0x52, 0x3D, 0x4D, 0xF4}};

// The field of the Lua registry where the client leaves a C function (what, message)
// that writes the host's script errors into the trace log.
constexpr const char* ErrorReporterKey = "LuaModule.errorReporter";

// The export: fills *host and returns a status (ScriptResult).
using GetObjectFunction = std::int32_t (*)(const ScriptGuid* classId, const ScriptGuid* interfaceId, void** host);
} // namespace LuaHostIdentity
