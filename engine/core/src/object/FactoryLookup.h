#pragma once
#include <string>

namespace Ogre
{
class ObjectFactory;

// Raises the registry's "not found" error for a class name given as text.
[[noreturn]] void throwFactoryNotFound(const std::string& className);

// The factory of a class name read from a file. The text is only looked up, never
// added to the name pool; an unknown name or one without a factory raises the
// registry's "not found" error.
ObjectFactory* findFactoryForLoading(const std::string& className);
} // namespace Ogre
