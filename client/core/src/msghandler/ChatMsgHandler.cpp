#include "client/core/msghandler/ChatMsgHandler.h"

#include "client/chat/IChatSystem.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgHeadField.h"

std::int32_t ChatMsgHandler::handle(std::uint32_t, std::uint8_t subId, const void* data, std::int32_t length)
{
    const std::uint8_t* rest = nullptr;
    std::int32_t restLength = 0;
    if (!skipMsgHeadField(data, length, rest, restLength))
        return 0;
    IChatSystem* chat = m_provider.getChatSystem();
    if (!chat)
    {
        CLIENT_LOG_E("[ChatMsgHandler::handle]no chat system, sub id %d dropped", subId);
        return 0;
    }
    chat->handleMessage(subId, rest, restLength);
    return 0;
}
