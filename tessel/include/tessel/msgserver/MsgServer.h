#pragma once
#include "tessel/msgserver/IMsgHandler.h"

#include <cstdint>

namespace Tessel
{
// Routes a network message to the handler of its module id (256 entries).
// The server does not own the handlers.
class MsgServer
{
public:
    static constexpr int ModuleCount = 256;

    MsgServer();
    MsgServer(const MsgServer&) = delete;
    MsgServer& operator=(const MsgServer&) = delete;

    // Enters the handler at its module id; false (logged) when that id is taken.
    bool registerHandle(IMsgHandler* handler);
    // Frees the handler's module id, whichever handler held it.
    void unregisterHandle(IMsgHandler* handler);
    // Calls the module's handler; an id above 255 is logged and dropped,
    // a free id is dropped silently (result 0).
    std::int32_t dispatch(std::uint32_t ctx, std::int32_t moduleId, std::uint8_t subId, const void* data,
                          std::int32_t len);

    IMsgHandler* getHandler(std::uint8_t moduleId) const { return m_handlers[moduleId]; }

private:
    IMsgHandler* m_handlers[ModuleCount];
};
} // namespace Tessel
