#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class NetFileCallback;

// One background open or touch handed to the loader.
struct AsyncOpenFileRequest
{
    TOgreName name;
    NetFileCallback* callback = nullptr; // may be null
    void* userData = nullptr;            // handed back to the callback
};
} // namespace Ogre
