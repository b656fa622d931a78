#pragma once
#include "client/core/msghandler/AuctionMsgHandler.h"
#include "client/core/msghandler/CSmallGameHandler.h"
#include "client/core/msghandler/ChatMsgHandler.h"
#include "client/core/msghandler/EntityMsgHandler.h"
#include "client/core/msghandler/GlobalMsgHandler.h"
#include "client/core/msghandler/ItemMsgHandler.h"
#include "client/core/msghandler/LogicObjMsgHandler.h"
#include "client/core/msghandler/MarriageSystemMsgHandler.h"
#include "client/core/msghandler/PetTradeMsgHandler.h"
#include "client/core/msghandler/RegionMsgHandler.h"

namespace Tessel
{
class MsgServer;
}

// The ten module handlers of the client core, one of each, for the life of
// the registry.
class MsgHandlerSet
{
public:
    explicit MsgHandlerSet(IGlobalProvider& provider);
    MsgHandlerSet(const MsgHandlerSet&) = delete;
    MsgHandlerSet& operator=(const MsgHandlerSet&) = delete;

    // Enters them in the fixed order; a module id already taken is refused
    // and logged by the table.
    void registerAll(Tessel::MsgServer& table);

private:
    GlobalMsgHandler m_global;
    EntityMsgHandler m_entity;
    ItemMsgHandler m_item;
    RegionMsgHandler m_region;
    ChatMsgHandler m_chat;
    AuctionMsgHandler m_auction;
    LogicObjMsgHandler m_logicObj;
    CSmallGameHandler m_smallGame;
    MarriageSystemMsgHandler m_marriage;
    PetTradeMsgHandler m_petTrade;
};
