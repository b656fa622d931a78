#pragma once

namespace Ogre
{
class MovableObject;
class OgreObject;
class Renderable;

// The engine object a movable object or a sub-entity stands for in hit tests (a model
// view, a selector of a composed scene object). OGRE's classes get no field for it: it is
// kept in their UserObjectBindings under KEY, as an Ogre::Any holding `OgreObject*`.
// A renderable's own owner (a sub-entity's) wins over its movable object's.
namespace HitTestOwner
{
constexpr const char* const KEY = "HitTestOwner";

void set(MovableObject& object, OgreObject* owner);
void set(Renderable& renderable, OgreObject* owner);
// Removes the binding.
void clear(MovableObject& object);
void clear(Renderable& renderable);
// Null when there is no binding (or it holds another type).
OgreObject* get(const MovableObject& object);
OgreObject* get(const Renderable& renderable);
bool has(const MovableObject& object);
bool has(const Renderable& renderable);
} // namespace HitTestOwner
} // namespace Ogre
