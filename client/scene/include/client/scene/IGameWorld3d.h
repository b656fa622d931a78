#pragma once
#include <cstdint>

namespace Ogre
{
class IDisplayLayer;
class IProgress;
class RenderTarget;
} // namespace Ogre

// The 3D game world over the engine's display layer. Results: 0 success,
// 0x80004005 when the display layer or the engine part is missing.
class IGameWorld3d
{
public:
    // Starts the display layer in the window of that X11 id.
    virtual std::int32_t init(std::uint32_t window) = 0;
    virtual std::int32_t shutdown() = 0;
    // One engine frame: each turn of the main loop.
    virtual std::int32_t update() = 0;
    // Loads a map's 2D scene with the camera at (x, y, z).
    virtual std::int32_t loadScene2D(const char* name, std::int32_t x, std::int32_t y, std::int32_t z) = 0;
    virtual std::int32_t focusSceneCamera(float x, float y, float z, std::uint8_t moveFlagB,
                                          std::uint8_t moveFlagA) = 0;
    // The pages' camera and 3D scenes.
    virtual std::int32_t setCameraPosition(float x, float y, float z) = 0;
    virtual std::int32_t setCameraDirection(float x, float y, float z) = 0;
    virtual std::int32_t loadScene3D(const char* name, std::int32_t x, std::int32_t y, std::int32_t z,
                                     Ogre::IProgress* progress) = 0;
    virtual std::int32_t unloadScene3D() = 0;
    // Screen point ↔ ground point (map column x, row y) through the 2D scene's camera; the int
    // forms truncate toward zero. 0x80004005 without a 2D scene operator.
    virtual std::int32_t screenToMap(std::int32_t screenX, std::int32_t screenY, std::int32_t* x,
                                     std::int32_t* y) = 0;
    virtual std::int32_t screenToMapF(std::int32_t screenX, std::int32_t screenY, float* x, float* y) = 0;
    virtual std::int32_t mapToScreen(std::int32_t x, std::int32_t y, std::int32_t* screenX,
                                     std::int32_t* screenY) = 0;
    virtual std::int32_t mapToScreenF(float x, float y, float* screenX, float* screenY) = 0;
    // Null before init has succeeded.
    virtual Ogre::IDisplayLayer* getDisplayLayer() = 0;
    // The target the GUI draws on: the render window of the main viewport; null without one.
    virtual Ogre::RenderTarget* getRenderTarget() = 0;

protected:
    ~IGameWorld3d() = default;
};
