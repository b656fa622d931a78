#include "engine/sceneobjects/TransportController.h"

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<std::int32_t>& lastTransportId()
{
    static std::atomic<std::int32_t> counter{0};
    return counter;
}
} // namespace

TransportController::~TransportController()
{
    for (ITransportObject* transport : mTransports)
        delete transport;
}

bool TransportController::addTransport(ITransportObject* transport, std::int32_t& id)
{
    if (!transport)
        return false;
    id = ++lastTransportId();
    transport->setId(id);
    mTransports.push_back(transport);
    return true;
}

bool TransportController::removeTransport(std::int32_t id)
{
    for (auto it = mTransports.begin(); it != mTransports.end(); ++it)
    {
        TransportInfo info;
        (*it)->getInfo(info);
        if (info.id == id)
        {
            ITransportObject* transport = *it;
            mTransports.erase(it);
            delete transport;
            return true;
        }
    }
    return false;
}

bool TransportController::findTransport(std::int32_t id, ITransportObject*& transport)
{
    for (ITransportObject* candidate : mTransports)
    {
        TransportInfo info;
        candidate->getInfo(info);
        if (info.id == id)
        {
            transport = candidate;
            return true;
        }
    }
    return false;
}
} // namespace Ogre
