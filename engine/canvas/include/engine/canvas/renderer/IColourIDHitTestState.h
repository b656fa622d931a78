#pragma once
#include <OgreMatrix4.h>

#include <cstdint>

namespace Ogre
{
// What the canvas renderers read of the rendering core's colour-ID hit test: whether a
// hit-test image is being drawn, the matrix that crops the viewport area onto the
// hit-test texture, and the colour identifier of a pick id. The hit test itself
// implements it and registers the one instance; until then there is none and the
// renderers never enter the colour-identifier mode.
class IColourIDHitTestState
{
public:
    virtual ~IColourIDHitTestState() = default;

    virtual bool isRendering() const = 0;
    virtual const Matrix4& getCropMatrix() const = 0;
    // Registers the pick id on first use: the k-th id gets 2k.
    virtual std::uint32_t getHitTestColourID(std::int32_t pickId) = 0;

    // The registered instance, else the render core's hit test when one exists; null
    // while no hit test exists.
    static IColourIDHitTestState* getSingletonPtr();
    static void setSingleton(IColourIDHitTestState* instance) { msInstance = instance; }
    // True only while a registered hit test is drawing.
    static bool isModeActive() { return msInstance && msInstance->isRendering(); }

private:
    static IColourIDHitTestState* msInstance;
};
} // namespace Ogre
