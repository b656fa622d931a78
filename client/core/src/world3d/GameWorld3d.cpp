#include "client/core/world3d/GameWorld3d.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/scene/PathPointLineHelper.h"
#include "client/ui/ILoadingUI.h"
#include "client/ui/INewGuildEntitySys.h"
#include "engine/display/camera/ICameraWrapper.h"
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/operator/ISceneOperator.h"
#include "engine/display/renderer/IRenderer.h"
#include "engine/display/smallmap/SmallMap.h"

#include "engine/display/operator/IProgress.h"
#include "engine/display/wrapper/IModelViewWrapper.h"

#include <OgreException.h>
#include <OgreMovableObject.h>
#include <OgreViewport.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace
{
const std::int32_t kKindPlayer = 1;
const std::int32_t kKindLogicObject = 4;
const std::int32_t kCursorSide = 32;

// The loading window as the 2D operator's progress listener.
class LoadingProgress : public Ogre::IProgress
{
public:
    explicit LoadingProgress(ILoadingUI& loading) : m_loading(loading) {}
    void setText(const char*) override {}
    void setProgress(float fraction) override { m_loading.setProgress(fraction * 100.0f); }
    void finish() override {}

private:
    ILoadingUI& m_loading;
};

struct GuideScene
{
    const char* scene;
    const char* layers[4];
};
const GuideScene kGuideScenes[] = {
    {"01Xsyd_01.s2d", {"C_TX_dahuo", "C_TX_mubanranshaohuo", "C_TX_muban", "C_TX_heiban"}},
    {"01Xsyd_02.s2d", {"C_TX_huoceng", "C_TX_dicenghuoceng", "C_TX_mubanceng", "C_TX_heibanceng"}},
};

// At most size - 1 characters and a terminator.
void copyName(char* buffer, std::int32_t size, const std::string& name)
{
    if (!buffer || size <= 0)
        return;
    const std::size_t count = std::min(name.size(), std::size_t(size - 1));
    std::memcpy(buffer, name.data(), count);
    buffer[count] = '\0';
}
} // namespace

GameWorld3d::GameWorld3d() = default;

Ogre::ISceneOperator* GameWorld3d::scene2D() const
{
    return m_displayLayer ? m_displayLayer->getScene2DOperator() : nullptr;
}

Ogre::IRenderer* GameWorld3d::renderer() const
{
    return m_displayLayer ? m_displayLayer->getRenderer() : nullptr;
}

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
    PathPointLineHelper::instance().init(20);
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

std::int32_t GameWorld3d::loadScene2D(const char* name, std::int32_t x, std::int32_t y, std::int32_t z)
{
    Ogre::ISceneOperator* op = scene2D();
    if (!op || !name)
    {
        CLIENT_LOG_E("[GameWorld3d::loadScene2D]no 2D scene operator for %s", name ? name : "(null)");
        return E_FAIL_RESULT;
    }
    IMainPlayerProvider* windows = m_provider ? m_provider->getMainPlayerProvider() : nullptr;
    ILoadingUI* loading = windows ? windows->getLoadingUI() : nullptr;
    std::unique_ptr<LoadingProgress> progress(loading ? new LoadingProgress(*loading) : nullptr);
    try
    {
        op->setProgress(progress.get());
        op->loadScene(Ogre::TOgreName(name), Ogre::Vector3(float(x), float(y), float(z)));
        op->setProgress(nullptr);
        showGuideLayers(name);
    }
    catch (const std::exception& error)
    {
        op->setProgress(nullptr);
        CLIENT_LOG_E("[GameWorld3d::loadScene2D]%s: %s", name, error.what());
    }
    return 0;
}

void GameWorld3d::showGuideLayers(const char* sceneName)
{
    const GuideScene* guide = nullptr;
    for (const GuideScene& candidate : kGuideScenes)
        if (strcasecmp(candidate.scene, sceneName) == 0)
            guide = &candidate;
    if (!guide)
        return;
    IEntity* player = m_provider ? m_provider->getMainPlayer() : nullptr;
    INewGuildEntitySys* system = entitySystemOf<INewGuildEntitySys>(player, SystemKindNewGuild);
    if (!system)
        return;
    auto* op = dynamic_cast<Ogre::IScene2DOperator*>(m_displayLayer->getScene2DOperator());
    if (!op)
        return;
    const bool visible = system->isGuideMode();
    for (const char* layer : guide->layers)
        op->setLayerVisible(Ogre::TOgreName(layer), visible);
}

std::int32_t GameWorld3d::focusSceneCamera(float x, float y, float z, std::uint8_t moveFlagB, std::uint8_t moveFlagA)
{
    Ogre::ISceneOperator* op = scene2D();
    if (!op)
        return E_FAIL_RESULT;
    const Ogre::Vector3 point(x - m_worldOffset[0], y - m_worldOffset[1], z - m_worldOffset[2]);
    op->setCameraPosition(point, moveFlagA != 0, moveFlagB != 0);
    return 0;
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

std::int32_t GameWorld3d::loadScene3D(const char* name, std::int32_t x, std::int32_t y, std::int32_t z,
                                      Ogre::IProgress* progress)
{
    Ogre::ISceneOperator* op = m_displayLayer ? m_displayLayer->getOperator(1) : nullptr;
    if (!op || !name)
        return E_FAIL_RESULT;
    try
    {
        op->setProgress(progress);
        op->loadScene(Ogre::TOgreName(name), Ogre::Vector3(float(x), float(y), float(z)));
    }
    catch (const std::exception& error)
    {
        CLIENT_LOG_E("[GameWorld3d::loadScene3D]%s: %s", name, error.what());
    }
    return 0;
}

std::int32_t GameWorld3d::unloadScene3D()
{
    if (Ogre::ISceneOperator* op = m_displayLayer ? m_displayLayer->getOperator(1) : nullptr)
        op->unloadScene();
    return 0;
}

Ogre::RenderTarget* GameWorld3d::getRenderTarget()
{
    Ogre::Viewport* viewport = m_displayLayer ? m_displayLayer->getViewport() : nullptr;
    return viewport ? viewport->getTarget() : nullptr;
}

std::int32_t GameWorld3d::screenToMapF(std::int32_t screenX, std::int32_t screenY, float* x, float* y)
{
    Ogre::ISceneOperator* op = scene2D();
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
    Ogre::ISceneOperator* op = scene2D();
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

std::int32_t GameWorld3d::unloadScene2D()
{
    if (Ogre::ISceneOperator* op = scene2D())
        op->unloadScene();
    return 0;
}

std::int32_t GameWorld3d::setSceneDebugViewA(std::uint8_t flag)
{
    Ogre::ISceneOperator* op = scene2D();
    if (!op)
        return E_FAIL_RESULT;
    op->setShowLogicalGrids(flag != 0);
    return 0;
}

std::int32_t GameWorld3d::setSceneDebugViewB(std::uint8_t flag)
{
    Ogre::ISceneOperator* op = scene2D();
    if (!op)
        return E_FAIL_RESULT;
    op->setShowStaticBlock(flag != 0);
    return 0;
}

std::int32_t GameWorld3d::showDebugOverlay(std::uint8_t show)
{
    Ogre::IRenderer* renderer = this->renderer();
    if (!renderer)
        return E_FAIL_RESULT;
    renderer->showFPS(show != 0);
    return 0;
}

std::int32_t GameWorld3d::refreshRenderTargets()
{
    if (!m_displayLayer)
        return E_FAIL_RESULT;
    m_displayLayer->notifyWindowResized(true);
    return 0;
}

std::int32_t GameWorld3d::setRendererSwitch(std::uint8_t on)
{
    Ogre::IRenderer* renderer = this->renderer();
    if (!renderer)
        return E_FAIL_RESULT;
    renderer->showCursor(on != 0);
    renderer->applySystemCursor();
    return 0;
}

std::int32_t GameWorld3d::setRendererOption(std::uint8_t flag)
{
    Ogre::IRenderer* renderer = this->renderer();
    if (!renderer)
        return E_FAIL_RESULT;
    renderer->setProfilerEnabled(flag != 0);
    return 0;
}

std::int32_t GameWorld3d::addCursorImage(std::int32_t id, const char* texture, std::int32_t x, std::int32_t y,
                                         std::int32_t width, std::int32_t height)
{
    m_cursorImages[id] = CursorPicture{texture ? texture : "", x, y, width, height};
    return 0;
}

std::int32_t GameWorld3d::setCursorImage(const char* texture)
{
    Ogre::IRenderer* renderer = this->renderer();
    if (!texture || !renderer)
        return E_FAIL_RESULT;
    Ogre::CursorImage image;
    image.textureName = Ogre::TOgreName(texture);
    image.width = image.height = kCursorSide;
    renderer->setCursorImage(image);
    return 0;
}

std::int32_t GameWorld3d::useCursorImage(std::int32_t id)
{
    auto it = m_cursorImages.find(id);
    Ogre::IRenderer* renderer = this->renderer();
    if (it == m_cursorImages.end() || !renderer)
        return E_FAIL_RESULT;
    Ogre::CursorImage image;
    image.textureName = Ogre::TOgreName(it->second.texture);
    image.left = it->second.x;
    image.top = it->second.y;
    image.width = it->second.width;
    image.height = it->second.height;
    renderer->setCursorImage(image);
    return 0;
}

std::int32_t GameWorld3d::setBlockMask(std::int32_t width, std::int32_t height, const std::uint32_t* values)
{
    Ogre::ISceneOperator* op = scene2D();
    if (!op)
        return E_FAIL_RESULT;
    if (width < 0 || height < 0 || (!values && width * std::int64_t(height) > 0))
        return E_FAIL_RESULT;
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = values[i] ? 15 : 0;
    op->setStaticBlockData(bytes, width, height);
    return 0;
}

void GameWorld3d::setBlockMaskBytes(const std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height)
{
    if (Ogre::ISceneOperator* op = scene2D())
        op->setStaticBlockData(bytes, width, height);
}

std::int32_t GameWorld3d::mapToSmallMap(float x, float y, float* outX, float* outY, const char* image)
{
    Ogre::ISceneOperator* op = scene2D();
    Ogre::ISmallMap* map = op ? op->getSmallMap() : nullptr;
    if (!map || !outX || !outY || !image)
    {
        CLIENT_LOG_E("[GameWorld3d::mapToSmallMap]no small map or no image");
        return E_FAIL_RESULT;
    }
    const Ogre::Vector3 point = map->readTransform(Ogre::TOgreName(image)) * Ogre::Vector3(x, y, 1.0f);
    *outX = point.x;
    *outY = point.y;
    return 0;
}

std::int32_t GameWorld3d::smallMapToMap(float* outX, float* outY, float x, float y, const char* image)
{
    Ogre::ISceneOperator* op = scene2D();
    Ogre::ISmallMap* map = op ? op->getSmallMap() : nullptr;
    if (!map || !outX || !outY || !image)
    {
        CLIENT_LOG_E("[GameWorld3d::smallMapToMap]no small map or no image");
        return E_FAIL_RESULT;
    }
    Ogre::Matrix3 inverse;
    if (!map->readTransform(Ogre::TOgreName(image)).Inverse(inverse, 1e-6f))
    {
        CLIENT_LOG_E("[GameWorld3d::smallMapToMap]the transform of %s cannot be inverted", image);
        return E_FAIL_RESULT;
    }
    const Ogre::Vector3 point = inverse * Ogre::Vector3(x, y, 1.0f);
    *outX = point.x;
    *outY = point.y;
    return 0;
}

bool GameWorld3d::getObjectName(char* buffer, std::int32_t size, const Ogre::MovableObject* object)
{
    if (!object || !buffer || size <= 0)
        return false;
    copyName(buffer, size, object->getName());
    return true;
}

std::int32_t GameWorld3d::pickEntityAtCell(std::int32_t* out, std::uint16_t, std::uint16_t)
{
    if (out)
        *out = 0;
    return m_displayLayer ? 0 : E_FAIL_RESULT;
}

void GameWorld3d::setWorldOffset(std::int32_t x, std::int32_t y, std::int32_t z)
{
    m_worldOffset[0] = float(x);
    m_worldOffset[1] = float(y);
    m_worldOffset[2] = float(z);
}

bool GameWorld3d::handleOfPickedName(const std::string& name, std::uint32_t& handle)
{
    const std::size_t colon = name.rfind(':');
    const std::string piece = colon == std::string::npos ? name : name.substr(colon + 1);
    if (piece.empty() || piece.size() > 10)
        return false;
    for (char c : piece)
        if (c < '0' || c > '9')
            return false;
    const unsigned long long value = std::strtoull(piece.c_str(), nullptr, 10);
    if (value > 0xFFFFFFFFull)
        return false;
    handle = static_cast<std::uint32_t>(value);
    return true;
}

std::vector<std::string> GameWorld3d::pickObjectNames(std::int32_t left, std::int32_t top, std::int32_t right,
                                                      std::int32_t bottom, std::uint32_t queryMask)
{
    std::vector<std::string> names;
    Ogre::ICameraWrapper* camera = m_displayLayer ? m_displayLayer->getCameraWrapper() : nullptr;
    if (!camera)
        return names;
    std::vector<Ogre::ModelViewPickResult> hits;
    camera->pickModelViews(left, top, right, bottom, &hits, queryMask);
    for (const Ogre::ModelViewPickResult& hit : hits)
        if (hit.wrapper)
            names.push_back(hit.wrapper->getName().toString());
    return names;
}

std::int32_t GameWorld3d::pickEntityName(std::int32_t screenX, std::int32_t screenY, std::int32_t maxLength,
                                         char* buffer, std::int32_t bufferSize)
{
    const std::vector<std::string> names =
        pickObjectNames(screenX - PICK_HALF_SIDE, screenY - PICK_HALF_SIDE, screenX + PICK_HALF_SIDE,
                        screenY + PICK_HALF_SIDE, PICK_QUERY_MASK);
    if (names.empty())
        return 1;
    const std::string* firstEntity = nullptr;
    const std::string* firstLogicObject = nullptr;
    for (const std::string& name : names)
    {
        if (std::int64_t(name.size()) >= maxLength)
            continue;
        std::uint32_t handle = 0;
        IEntity* entity = handleOfPickedName(name, handle) ? findEntityByHandle(handle) : nullptr;
        if (!entity)
            continue;
        const std::int32_t kind = entity->getPropInt(EntityPropKind, 0);
        // A player under the mouse wins at once.
        if (kind == kKindPlayer)
        {
            copyName(buffer, bufferSize, name);
            return 0;
        }
        if (!firstEntity)
            firstEntity = &name;
        if (kind == kKindLogicObject && !firstLogicObject)
            firstLogicObject = &name;
    }
    if (firstEntity)
    {
        copyName(buffer, bufferSize, firstLogicObject ? *firstLogicObject : *firstEntity);
        return 0;
    }
    if (std::int64_t(names.front().size()) < maxLength)
    {
        copyName(buffer, bufferSize, names.front());
        return 0;
    }
    return 1;
}
