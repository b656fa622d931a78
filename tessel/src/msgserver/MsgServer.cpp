#include "tessel/msgserver/MsgServer.h"

#include "tessel/log/LogMacros.h"

namespace Tessel
{
MsgServer::MsgServer()
{
    for (IMsgHandler*& handler : m_handlers)
        handler = nullptr;
}

bool MsgServer::registerHandle(IMsgHandler* handler)
{
    if (!handler)
        return false;
    const std::uint8_t moduleId = handler->getModuleId();
    if (m_handlers[moduleId])
    {
        FCL_LOG_E("MsgServer::registerHandle　消息ＩＤ:%d已经注册", moduleId);
        return false;
    }
    m_handlers[moduleId] = handler;
    return true;
}

void MsgServer::unregisterHandle(IMsgHandler* handler)
{
    if (handler)
        m_handlers[handler->getModuleId()] = nullptr;
}

std::int32_t MsgServer::dispatch(std::uint32_t ctx, std::int32_t moduleId, std::uint8_t subId,
                                 const void* data, std::int32_t len)
{
    if (moduleId > 255)
    {
        FCL_LOG_E("MsgServer::dispatch　消息ＩＤ:%d　错误，不能大于２５５", moduleId);
        return 0;
    }
    IMsgHandler* handler = m_handlers[moduleId & 0xFF];
    return handler ? handler->handle(ctx, subId, data, len) : 0;
}
} // namespace Tessel
