#pragma once

namespace Ogre
{
class IModelView;

// Applies a character's move mode to its view: mode 0 walks under gravity, mode 4 stops
// the movement controller, any other mode moves without velocity or acceleration; the
// value is the displayed model's height above the model.
void applyMoveMode(IModelView* view, int mode, float value);
} // namespace Ogre
