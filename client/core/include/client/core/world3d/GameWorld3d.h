#pragma once
#include "client/scene/IGameWorld3d.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class IGlobalProvider;
namespace Ogre
{
class IRenderer;
class ISceneOperator;
} // namespace Ogre

// The client's one facade over the engine's display layer: starts it in the main window,
// runs one engine frame a loop turn, loads the maps' 2D scenes, moves their camera, converts
// between the screen and the map and finds the entity under the mouse. Without a display
// layer (or the engine part an operation needs) operations answer 0x80004005.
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
    std::int32_t unloadScene2D() override;
    std::int32_t setSceneDebugViewA(std::uint8_t flag) override;
    std::int32_t setSceneDebugViewB(std::uint8_t flag) override;
    std::int32_t showDebugOverlay(std::uint8_t show) override;
    std::int32_t refreshRenderTargets() override;
    std::int32_t setRendererSwitch(std::uint8_t on) override;
    std::int32_t setRendererOption(std::uint8_t flag) override;
    std::int32_t addCursorImage(std::int32_t id, const char* texture, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height) override;
    std::int32_t setCursorImage(const char* texture) override;
    std::int32_t useCursorImage(std::int32_t id) override;
    std::int32_t setBlockMask(std::int32_t width, std::int32_t height, const std::uint32_t* values) override;
    void setBlockMaskBytes(const std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height) override;
    std::int32_t mapToSmallMap(float x, float y, float* outX, float* outY, const char* image) override;
    std::int32_t smallMapToMap(float* outX, float* outY, float x, float y, const char* image) override;
    bool getObjectName(char* buffer, std::int32_t size, const Ogre::MovableObject* object) override;
    std::int32_t pickEntityAtCell(std::int32_t* out, std::uint16_t column, std::uint16_t row) override;
    void setWorldOffset(std::int32_t x, std::int32_t y, std::int32_t z) override;
    std::int32_t pickEntityName(std::int32_t screenX, std::int32_t screenY, std::int32_t maxLength, char* buffer,
                                std::int32_t bufferSize) override;

    // The registry whose main player, loading window and entities the world reads; none: the
    // 2D loads run without progress and touch no guide layer, picks name no entity.
    void setProvider(IGlobalProvider* provider) { m_provider = provider; }

    // The entity handle a picked name carries: the last piece after ':' (or the whole name)
    // as a decimal number; false when it is no number or leaves 32 bits.
    static bool handleOfPickedName(const std::string& name, std::uint32_t& handle);

protected:
    static constexpr std::uint32_t PICK_QUERY_MASK = 0x800014;
    static constexpr std::int32_t PICK_HALF_SIDE = 8;

    // The names of the scene objects touching the screen rectangle, in the camera's order.
    virtual std::vector<std::string> pickObjectNames(std::int32_t left, std::int32_t top, std::int32_t right,
                                                     std::int32_t bottom, std::uint32_t queryMask);

    // Set by init; a test may hand in a layer of its own.
    Ogre::IDisplayLayer* m_displayLayer = nullptr;

private:
    struct InitRecord
    {
        std::int32_t zero = 0;
        std::string name = "DisplayLayer";
    };

    struct CursorPicture
    {
        std::string texture;
        std::int32_t x = 0, y = 0, width = 0, height = 0;
    };

    // Null without a display layer or the part.
    Ogre::ISceneOperator* scene2D() const;
    Ogre::IRenderer* renderer() const;
    // The guide scenes' fire layers follow the main player's guide flag.
    void showGuideLayers(const char* sceneName);

    IGlobalProvider* m_provider = nullptr;
    std::unique_ptr<InitRecord> m_initRecord;
    std::map<std::int32_t, CursorPicture> m_cursorImages;
    float m_worldOffset[3] = {2.0f, 0.0f, 2.0f};
};
