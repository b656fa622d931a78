#include "client/core/clientsocket/CClientSocketFactory.h"

#include "client/core/link/CClientLink.h"
#include "client/core/link/CLinkProxyWnd.h"

IClientLink* CClientSocketFactory::createLink(std::int32_t index, IClientLinkSink* sink)
{
    return CClientLink::createLink(index, sink);
}

void CClientSocketFactory::releaseAll()
{
    CLinkProxyWnd::releaseProxyWindow();
}

int getClientSocketFactory(IClientSocketFactory** out)
{
    static CClientSocketFactory factory;
    if (out)
        *out = &factory;
    return 1;
}
