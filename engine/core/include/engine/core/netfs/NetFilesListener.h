#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstddef>

namespace Ogre
{
// Told on the main thread once per file of a multi-file background open, whatever its
// outcome: the report's number (from 0) and the number of files.
class NetFilesListener
{
public:
    virtual ~NetFilesListener() = default;
    virtual void onFileDone(const TOgreName& name, std::size_t index, std::size_t count, void* userData) = 0;
};
} // namespace Ogre
