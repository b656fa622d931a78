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
    // Never destroyed: links held by statics may be released after exit begins.
    static CClientSocketFactory* factory = new CClientSocketFactory;
    if (out)
        *out = factory;
    return 1;
}
