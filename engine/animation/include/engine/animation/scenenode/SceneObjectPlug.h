#pragma once
namespace Ogre
{
class Entity;
class MovableObject;
class OgreObject;

// Scene objects travel between graph nodes as their reflected forms.
namespace SceneObjectPlug
{
// The reflected form of a movable object (an entity's or light's own kind); null for null.
OgreObject* wrap(MovableObject* object);
// The movable object behind a reflected form; null for anything else.
MovableObject* movable(OgreObject* object);
// The entity behind a reflected form; null for anything else.
Entity* entity(OgreObject* object);
} // namespace SceneObjectPlug
} // namespace Ogre
