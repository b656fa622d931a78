#include "client/core/world3d/GameWorld3d.h"

#include "client/core/log/Client.h"
#include "engine/display/camera/ICameraWrapper.h"
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/operator/ISceneOperator.h"
#include "engine/display/renderer/IRenderer.h"

#include <OgreViewport.h>

GameWorld3d::GameWorld3d() = default;

GameWorld3d::~GameWorld3d()
{
    shutdown();
}

std::int32_t GameWorld3d::init(std::uint32_t window)
{
    if (m_displayLayer)
        return 0;
    m_initRecord = std::make_unique<InitRecord>();
    const Ogre::DisplayLayerStartInfo info = {window, DISPLAY_FLAGS};
    Ogre::IDisplayLayer* layer = nullptr;
    if (!Ogre::createDisplayLayer(Ogre::DISPLAY_LAYER_VERSION, &info, &layer, nullptr) || !layer)
    {
        CLIENT_LOG_E("[GameWorld3d::init]the display layer did not start in window %u", window);
        return E_FAIL_RESULT;
    }
    m_displayLayer = layer;
    // The path-finding grid lines come with the route planners.
    return 0;
}

std::int32_t GameWorld3d::shutdown()
{
    if (!m_initRecord)
        return 0;
    if (m_displayLayer)
        Ogre::destroyDisplayLayer(m_displayLayer);
    m_displayLayer = nullptr;
    m_initRecord.reset();
    return 0;
}

std::int32_t GameWorld3d::update()
{
    if (!m_displayLayer || !m_displayLayer->getRenderer())
        return E_FAIL_RESULT;
    m_displayLayer->getRenderer()->renderOneFrame();
    return 0;
}

std::int32_t GameWorld3d::loadScene2D(const char*, std::int32_t, std::int32_t, std::int32_t)
{
    // The 2D scene operator comes with the 2D scene system.
    return m_displayLayer && m_displayLayer->getScene2DOperator() ? 0 : E_FAIL_RESULT;
}

std::int32_t GameWorld3d::focusSceneCamera(float, float, float, std::uint8_t, std::uint8_t)
{
    return m_displayLayer && m_displayLayer->getScene2DOperator() ? 0 : E_FAIL_RESULT;
}

std::int32_t GameWorld3d::setCameraPosition(float x, float y, float z)
{
    Ogre::ICameraWrapper* camera = m_displayLayer ? m_displayLayer->getCameraWrapper() : nullptr;
    if (!camera)
    {
        CLIENT_LOG_E("[GameWorld3d::setCameraPosition]no camera yet");
        return E_FAIL_RESULT;
    }
    camera->setCameraPosition(Ogre::Vector3(x, y, z));
    return 0;
}

std::int32_t GameWorld3d::setCameraDirection(float x, float y, float z)
{
    Ogre::ICameraWrapper* camera = m_displayLayer ? m_displayLayer->getCameraWrapper() : nullptr;
    if (!camera)
    {
        CLIENT_LOG_E("[GameWorld3d::setCameraDirection]no camera yet");
        return E_FAIL_RESULT;
    }
    const Ogre::Vector3 direction(x, y, z);
    // A zero direction names no way to look: the camera keeps its own.
    if (!direction.isZeroLength())
        camera->lookAt(camera->getCameraPosition() + direction);
    return 0;
}

std::int32_t GameWorld3d::loadScene3D(const char*, std::int32_t, std::int32_t, std::int32_t, Ogre::IProgress*)
{
    // The 3D scene operator comes with the scene systems.
    return m_displayLayer && m_displayLayer->getOperator(1) ? 0 : E_FAIL_RESULT;
}

std::int32_t GameWorld3d::unloadScene3D()
{
    return 0;
}

Ogre::RenderTarget* GameWorld3d::getRenderTarget()
{
    Ogre::Viewport* viewport = m_displayLayer ? m_displayLayer->getViewport() : nullptr;
    return viewport ? viewport->getTarget() : nullptr;
}

std::int32_t GameWorld3d::screenToMapF(std::int32_t screenX, std::int32_t screenY, float* x, float* y)
{
    Ogre::ISceneOperator* op = m_displayLayer ? m_displayLayer->getScene2DOperator() : nullptr;
    if (!op || !x || !y)
        return E_FAIL_RESULT;
    const Ogre::Vector3 ground = op->screenToWorld(screenX, screenY);
    *x = ground.x;
    *y = ground.z;
    return 0;
}

std::int32_t GameWorld3d::screenToMap(std::int32_t screenX, std::int32_t screenY, std::int32_t* x, std::int32_t* y)
{
    float fx = 0.0f, fy = 0.0f;
    if (!x || !y || screenToMapF(screenX, screenY, &fx, &fy) != 0)
        return E_FAIL_RESULT;
    *x = static_cast<std::int32_t>(fx);
    *y = static_cast<std::int32_t>(fy);
    return 0;
}

std::int32_t GameWorld3d::mapToScreenF(float x, float y, float* screenX, float* screenY)
{
    Ogre::ISceneOperator* op = m_displayLayer ? m_displayLayer->getScene2DOperator() : nullptr;
    if (!op || !screenX || !screenY)
        return E_FAIL_RESULT;
    const Ogre::Vector2 screen = op->worldToScreen(Ogre::Vector3(x, 0.0f, y));
    *screenX = screen.x;
    *screenY = screen.y;
    return 0;
}

std::int32_t GameWorld3d::mapToScreen(std::int32_t x, std::int32_t y, std::int32_t* screenX, std::int32_t* screenY)
{
    float fx = 0.0f, fy = 0.0f;
    if (!screenX || !screenY ||
        mapToScreenF(static_cast<float>(x), static_cast<float>(y), &fx, &fy) != 0)
        return E_FAIL_RESULT;
    *screenX = static_cast<std::int32_t>(fx);
    *screenY = static_cast<std::int32_t>(fy);
    return 0;
}
