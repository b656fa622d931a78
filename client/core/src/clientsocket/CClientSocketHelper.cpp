#include "client/core/clientsocket/CClientSocketHelper.h"

#include "client/core/clientsocket/IClientSocketFactory.h"

CClientSocketHelper::~CClientSocketHelper()
{
    if (m_factory)
        m_factory->releaseAll();
    m_factory = nullptr;
}
