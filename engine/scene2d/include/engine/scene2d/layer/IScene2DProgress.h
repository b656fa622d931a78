#pragma once
#include <string>

namespace Ogre
{
// Where a 2D scene load reports how far it got: the loader advances from the start
// fraction to the end fraction. The scene operator's progress implements it.
class IScene2DProgress
{
public:
    virtual ~IScene2DProgress() = default;
    virtual float getStart() const { return 0.0f; }
    virtual float getEnd() const { return 1.0f; }
    virtual void notify(float fraction, const std::string& text) = 0;
};
} // namespace Ogre
