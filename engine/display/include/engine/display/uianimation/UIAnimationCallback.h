#pragma once

namespace Ogre
{
// The client's element a UI animation moves: told every frame where it stands on the
// screen, how large and how opaque it is, and once when its animation ends.
class UIAnimationCallback
{
public:
    virtual ~UIAnimationCallback() = default;
    // Relative screen coordinates, 0..1 from the top-left corner.
    virtual void setPosition(float x, float y) = 0;
    virtual void setScale(float x, float y) = 0;
    virtual void setAlpha(float alpha) = 0;
    virtual void onAnimationEnd() = 0;
    // Distance from the camera and near clip over that distance.
    virtual void setDepth(float /*depth*/, float /*perspectiveScale*/) {}
};
} // namespace Ogre
