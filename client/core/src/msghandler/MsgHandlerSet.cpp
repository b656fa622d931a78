#include "client/core/msghandler/MsgHandlerSet.h"

#include "tessel/msgserver/MsgServer.h"

MsgHandlerSet::MsgHandlerSet(IGlobalProvider& provider)
    : m_global(provider), m_item(provider), m_region(provider), m_chat(provider), m_auction(provider),
      m_marriage(provider), m_petTrade(provider)
{
}

void MsgHandlerSet::registerAll(Tessel::MsgServer& table)
{
    Tessel::IMsgHandler* const handlers[] = {&m_global,  &m_entity,   &m_item,      &m_region,   &m_chat,
                                             &m_auction, &m_logicObj, &m_smallGame, &m_marriage, &m_petTrade};
    for (Tessel::IMsgHandler* handler : handlers)
        table.registerHandle(handler);
}
