#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class SceneManager;

namespace Ext
{
// The makers through which the object model creates OGRE's objects by class name:
// entities (only with a mesh, so only from a stream entry that names it) and high-level
// GPU programs. The root's start installs them and its stop removes them.
class RenderObjectMakers
{
public:
    static void install();
    static void uninstall();

    // Where objects made by class name go: the scene manager being rendered, else the
    // root's first one by name; null, with a log line naming what could not be made,
    // when the root has none.
    static Ogre::SceneManager* sceneManagerFor(const char* className, const TOgreName& name);
};
} // namespace Ext
} // namespace Ogre
