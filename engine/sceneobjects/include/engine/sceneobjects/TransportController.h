#pragma once
#include "engine/sceneobjects/ITransportObject.h"

#include <list>

namespace Ogre
{
// The running transports, owned, in the order they were added.
class TransportController : public ITransportController
{
public:
    TransportController() = default;
    ~TransportController() override;
    TransportController(const TransportController&) = delete;
    TransportController& operator=(const TransportController&) = delete;

    bool addTransport(ITransportObject* transport, std::int32_t& id) override;
    bool removeTransport(std::int32_t id) override;
    bool findTransport(std::int32_t id, ITransportObject*& transport) override;
    std::size_t getTransportCount() const { return mTransports.size(); }

private:
    std::list<ITransportObject*> mTransports;
};
} // namespace Ogre
