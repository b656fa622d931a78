#pragma once
#include "engine/core/exception/CrashException.h"

#include <cerrno>
#include <cstring>
#include <string>

// Raises the crash failure of the package archives (number 11: while loading).
#define PACKAGE_CRASH(description, source)                                                                  \
    throw ::Ogre::CrashException(::Ogre::ENGINE_ERR_CRASH_LOADING, (description), (source), __FILE__, __LINE__)

namespace Ogre
{
// The C library's text for the last error number.
inline std::string lastErrorText()
{
    return std::strerror(errno);
}
} // namespace Ogre
