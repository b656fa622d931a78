#pragma once
#include <string>

namespace Ogre
{
class Root;
class SceneManager;

// The engine's scene manager "NewLife" (its own subclass of OGRE's generic one) until
// the terrain plug-in replaces it; never the octree plug-in's.
SceneManager* createEngineSceneManager(Root& root, const std::string& name);
} // namespace Ogre
