#include "engine/core/xml/XMLHandler.h"

namespace Ogre
{
void XMLHandler::elementStart(const std::u16string&, const XMLAttributes&) {}

void XMLHandler::elementEnd(const std::u16string&) {}

void XMLHandler::text(const std::u16string&) {}
} // namespace Ogre
