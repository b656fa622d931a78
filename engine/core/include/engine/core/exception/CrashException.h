#pragma once
#include "engine/core/exception/EngineException.h"

namespace Ogre
{
// A failure after which the program cannot go on: memory exhausted, a device or
// package that cannot be used. Number 12, or 11 while opening or loading a file
// package or network archive; type name "RuntimeAssertionException".
class CrashException : public EngineException<RuntimeAssertionException>
{
public:
    CrashException(int number, const std::string& description, const std::string& source, const char* file,
                   long line);
    ~CrashException() noexcept override;
};
} // namespace Ogre
