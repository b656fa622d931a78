#pragma once
#include <cstdint>

class IClientLink;
class IClientLinkSink;

// Makes the client links.
class IClientSocketFactory
{
public:
    virtual IClientLink* createLink(std::int32_t index, IClientLinkSink* sink) = 0;
    // Releases the links' proxy window: stops the link thread and destroys the window.
    virtual void releaseAll() = 0;

protected:
    virtual ~IClientSocketFactory() = default;
};
