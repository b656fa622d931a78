#pragma once
#include "client/scene/IGameWorld3d.h"

#include <memory>
#include <string>

// The client's one facade over the engine's display layer: starts it in the main window
// and runs one engine frame a loop turn. The map scenes join with their systems; until
// then, and without a display layer, those operations answer 0x80004005.
class GameWorld3d : public IGameWorld3d
{
public:
    static constexpr std::int32_t E_FAIL_RESULT = static_cast<std::int32_t>(0x80004005);
    static constexpr std::uint32_t DISPLAY_FLAGS = 859;

    GameWorld3d();
    ~GameWorld3d();

    std::int32_t init(std::uint32_t window) override;
    std::int32_t shutdown() override;
    std::int32_t update() override;
    std::int32_t loadScene2D(const char* name, std::int32_t x, std::int32_t y, std::int32_t z) override;
    std::int32_t focusSceneCamera(float x, float y, float z, std::uint8_t moveFlagB, std::uint8_t moveFlagA) override;
    std::int32_t setCameraPosition(float x, float y, float z) override;
    std::int32_t setCameraDirection(float x, float y, float z) override;
    std::int32_t loadScene3D(const char* name, std::int32_t x, std::int32_t y, std::int32_t z,
                             Ogre::IProgress* progress) override;
    std::int32_t unloadScene3D() override;
    std::int32_t screenToMap(std::int32_t screenX, std::int32_t screenY, std::int32_t* x, std::int32_t* y) override;
    std::int32_t screenToMapF(std::int32_t screenX, std::int32_t screenY, float* x, float* y) override;
    std::int32_t mapToScreen(std::int32_t x, std::int32_t y, std::int32_t* screenX, std::int32_t* screenY) override;
    std::int32_t mapToScreenF(float x, float y, float* screenX, float* screenY) override;
    Ogre::IDisplayLayer* getDisplayLayer() override { return m_displayLayer; }
    Ogre::RenderTarget* getRenderTarget() override;

protected:
    // Set by init; a test may hand in a layer of its own.
    Ogre::IDisplayLayer* m_displayLayer = nullptr;

private:
    struct InitRecord
    {
        std::int32_t zero = 0;
        std::string name = "DisplayLayer";
    };

    std::unique_ptr<InitRecord> m_initRecord;
    float m_worldOffset[3] = {2.0f, 0.0f, 2.0f};
};
