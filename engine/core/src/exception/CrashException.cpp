#include "engine/core/exception/CrashException.h"

namespace Ogre
{
CrashException::CrashException(int number, const std::string& description, const std::string& source,
                               const char* file, long line)
    : EngineException<RuntimeAssertionException>(number, description, source, file, line)
{
}

CrashException::~CrashException() noexcept = default;
} // namespace Ogre
