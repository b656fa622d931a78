#pragma once
#include <cstdint>
#include <vector>

namespace Ogre
{
class IDisplayLayer;
class IProgress;
class MovableObject;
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

    // Map scenes and the debugging views of the 2D scene.
    virtual std::int32_t unloadScene2D() = 0;
    virtual std::int32_t setSceneDebugViewA(std::uint8_t flag) = 0;
    virtual std::int32_t setSceneDebugViewB(std::uint8_t flag) = 0;
    virtual std::int32_t showDebugOverlay(std::uint8_t show) = 0;
    virtual std::int32_t refreshRenderTargets() = 0;
    virtual std::int32_t setRendererSwitch(std::uint8_t on) = 0;
    virtual std::int32_t setRendererOption(std::uint8_t flag) = 0;
    // Hardware cursor pictures: a rectangle of a texture, registered under an id.
    virtual std::int32_t addCursorImage(std::int32_t id, const char* texture, std::int32_t x, std::int32_t y,
                                        std::int32_t width, std::int32_t height) = 0;
    // The 32 x 32 pixels at the top left of the texture; 0x80004005 for a null name.
    virtual std::int32_t setCursorImage(const char* texture) = 0;
    // 0x80004005 when no image is registered under the id.
    virtual std::int32_t useCursorImage(std::int32_t id) = 0;
    // The 2D scene's block layer: 15 for every non-zero value (or the bytes as given).
    virtual std::int32_t setBlockMask(std::int32_t width, std::int32_t height, const std::uint32_t* values) = 0;
    virtual void setBlockMaskBytes(const std::vector<std::uint8_t>& bytes, std::int32_t width,
                                   std::int32_t height) = 0;
    // Map point <-> small-map image point.
    virtual std::int32_t mapToSmallMap(float x, float y, float* outX, float* outY, const char* image) = 0;
    virtual std::int32_t smallMapToMap(float* outX, float* outY, float x, float y, const char* image) = 0;
    // Copies the object's name into the buffer of that size (cut to fit); false for a null object.
    virtual bool getObjectName(char* buffer, std::int32_t size, const Ogre::MovableObject* object) = 0;
    // Writes 0: no entity is found by cell.
    virtual std::int32_t pickEntityAtCell(std::int32_t* out, std::uint16_t column, std::uint16_t row) = 0;
    // Subtracted from every point focusSceneCamera is given.
    virtual void setWorldOffset(std::int32_t x, std::int32_t y, std::int32_t z) = 0;
    // The name of the entity drawn under the screen point (another player first, then a logic
    // object, then the first entity): 0 when a name was written, 1 otherwise.
    virtual std::int32_t pickEntityName(std::int32_t screenX, std::int32_t screenY, std::int32_t maxLength,
                                        char* buffer, std::int32_t bufferSize) = 0;

protected:
    ~IGameWorld3d() = default;
};
