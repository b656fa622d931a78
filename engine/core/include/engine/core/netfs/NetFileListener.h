#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
// Told on the main thread (during the network file system's update) how one
// background open ended: exactly one of the three per request.
class NetFileListener
{
public:
    virtual ~NetFileListener() = default;
    virtual void onSuccess(const TOgreName& name, void* userData) = 0;
    virtual void onFailed(const TOgreName& name, void* userData) = 0;
    virtual void onCanceled(const TOgreName& name, void* userData) = 0;
};
} // namespace Ogre
