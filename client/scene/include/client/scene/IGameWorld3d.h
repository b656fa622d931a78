#pragma once
#include <cstdint>

// The 3D game world over the engine's display layer. Results: 0 success,
// 0x80004005 when the display layer or the engine part is missing.
class IGameWorld3d
{
public:
    virtual std::int32_t init(std::uint32_t window) = 0;
    // Loads a map's 2D scene with the camera at (x, y, z).
    virtual std::int32_t loadScene2D(const char* name, std::int32_t x, std::int32_t y, std::int32_t z) = 0;
    virtual std::int32_t focusSceneCamera(float x, float y, float z, std::uint8_t moveFlagB,
                                          std::uint8_t moveFlagA) = 0;

protected:
    ~IGameWorld3d() = default;
};
