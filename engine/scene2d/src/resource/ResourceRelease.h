#pragma once
#include <OgreResourceManager.h>

#include <string>

namespace Ogre
{
// Unloads a resource of one of OGRE's managers by name when nobody else holds it,
// through the engine's policy of that manager; logs when the manager has none.
void releaseUnreferencedResource(Ogre::ResourceManager* manager, const std::string& name);
} // namespace Ogre
