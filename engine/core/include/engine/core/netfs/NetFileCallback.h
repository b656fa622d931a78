#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
// The callback of an asynchronous file operation: every registration gets exactly one
// of the three, with the file name and the user data it was registered with. Called on
// the loader's threads.
class NetFileCallback
{
public:
    virtual ~NetFileCallback() = default;
    virtual void onSuccess(const TOgreName& name, void* userData) = 0;
    virtual void onFailed(const TOgreName& name, void* userData) = 0;
    virtual void onCanceled(const TOgreName& name, void* userData) = 0;
};
} // namespace Ogre
