#pragma once
#include "client/core/clientsocket/IClientSocketFactory.h"

// The process-wide link factory.
class CClientSocketFactory : public IClientSocketFactory
{
public:
    IClientLink* createLink(std::int32_t index, IClientLinkSink* sink) override;
    void releaseAll() override;
};

// Stores the process-wide factory in out; returns 1.
int getClientSocketFactory(IClientSocketFactory** out);
