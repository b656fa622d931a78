#pragma once
#include "engine/sceneobjects/ITransportObject.h"

#include <vector>

namespace Ogre
{
class IModelViewWrapper;

// What the client hands over to carry a character along a path.
struct TransportStartInfo
{
    IModelViewWrapper* wrapper = nullptr;
    float speed = 0.0f;
    std::vector<tagITRANSPORTPOINT> keyPoints;
    // Told about each key point reached; not owned, may be null.
    ITransportKeyPointListener* listener = nullptr;
};

// Carries characters along prepared paths: starts transports, hands a character's
// movement to its transport and back, and ends transports.
class IAutomationManagerWrapper
{
public:
    virtual ~IAutomationManagerWrapper() = default;
    virtual bool startTransport(int* outId, const TransportStartInfo& info) = 0;
    virtual bool stopTransport(int id) = 0;
    virtual bool resumeTransport(int id) = 0;
    virtual bool pauseTransport(int id) = 0;
};
} // namespace Ogre
