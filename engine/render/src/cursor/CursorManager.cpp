#include "engine/render/cursor/CursorManager.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/cursor/CursorTextureFrameControllerValue.h"
#include "platform/window/ColourCursor.h"

#include <OgreControllerManager.h>
#include <cassert>
#include <OgrePredefinedControllers.h>

namespace Ogre
{
CursorManager* CursorManager::s_instance = nullptr;

const char* const CursorManager::DEVICE_RESTORED = "DeviceRestored";

CursorManager::CursorManager() : mPool(DEFAULT_POOL_CAPACITY)
{
    assert(!s_instance);
    s_instance = this;
}

CursorManager::~CursorManager()
{
    removeController();
    mCurrentEntry = nullptr;
    mCurrentTexture.reset();
    mPool.clear();
    mFrames.clear();
    if (s_instance == this)
        s_instance = nullptr;
}

CursorManager& CursorManager::getSingleton()
{
    assert(s_instance);
    return *s_instance;
}

CursorManager* CursorManager::getSingletonPtr()
{
    return s_instance;
}

void CursorManager::removeController()
{
    if (!mController)
        return;
    if (ControllerManager* controllers = ControllerManager::getSingletonPtr())
        controllers->destroyController(mController);
    mController = nullptr;
}

void CursorManager::refreshAnimation()
{
    if (!mVisible || mDuration == 0)
    {
        removeController();
        return;
    }
    ControllerManager* controllers = ControllerManager::getSingletonPtr();
    if (mController || !controllers)
        return;
    ControllerValueRealPtr value(new CursorTextureFrameControllerValue(*this));
    ControllerFunctionRealPtr function(new AnimationControllerFunction(mDuration));
    mController = controllers->createController(controllers->getFrameTimeSource(), value, function);
}

void CursorManager::setCursor(const std::string& textureName, std::uint32_t left, std::uint32_t top,
                              std::uint32_t right, std::uint32_t bottom, std::uint32_t front, std::uint32_t back)
{
    removeController();
    mCurrentFrame = 0;
    mFrames.assign(1, CursorTextureName{textureName, Box(left, top, front, right, bottom, back)});
    mDirty = true;
}

void CursorManager::setCursorFrames(const std::vector<std::string>& names, const std::vector<Box>& boxes,
                                    Real duration)
{
    std::size_t count = names.size();
    if (boxes.size() < count)
    {
        engineLog(ENGINE_LOG_ERROR, "CursorManager::setCursorFrames: " + std::to_string(names.size()) +
                                        " names but " + std::to_string(boxes.size()) + " boxes; the shorter count is used");
        count = boxes.size();
    }
    removeController();
    mFrames.clear();
    for (std::size_t i = 0; i < count; ++i)
        mFrames.push_back(CursorTextureName{names[i], boxes[i]});
    mDuration = duration;
    mCurrentFrame = 0;
    refreshAnimation();
    mDirty = true;
    if (mPool.getCapacity() < mFrames.size() + 1)
        mPool.setCapacity(mFrames.size() + 1);
}

void CursorManager::setCursorSequence(const std::string& imageName, std::uint32_t frameCount, Real duration,
                                      std::uint32_t left, std::uint32_t top, std::uint32_t right, std::uint32_t bottom,
                                      std::uint32_t front, std::uint32_t back)
{
    const std::size_t dot = imageName.rfind('.');
    const std::string base = dot == std::string::npos ? imageName : imageName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : imageName.substr(dot);
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < frameCount; ++i)
        names.push_back(base + "_" + std::to_string(i) + extension);
    setCursorFrames(names, std::vector<Box>(frameCount, Box(left, top, front, right, bottom, back)), duration);
}

void CursorManager::setCursorVisible(bool visible)
{
    mVisible = visible;
    refreshAnimation();
    Platform::ColourCursor::show(visible);
}

void CursorManager::setCurrentFrame(std::uint32_t frame)
{
    if (frame >= mFrames.size())
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "frameNumber paramter value exceeds number of stored frames.",
                    "TextureUnitState::setCurrentFrame");
    _setFrameFromController(frame);
}

void CursorManager::_setFrameFromController(std::uint32_t frame)
{
    if (frame == mCurrentFrame)
        return;
    mCurrentFrame = frame;
    mDirty = true;
}

void CursorManager::setHotSpot(std::int32_t x, std::int32_t y)
{
    if (x == mHotSpotX && y == mHotSpotY)
        return;
    mHotSpotX = x;
    mHotSpotY = y;
    mDirty = true;
}

void CursorManager::update(bool hardware)
{
    if (!mDirty)
        return;
    mDirty = false;
    mHardwareCursor = hardware;
    if (mFrames.empty() || mCurrentFrame >= mFrames.size())
        return;
    const CursorTextureName& frame = mFrames[mCurrentFrame];
    CursorPool::Key key;
    key.imageName = frame.textureName;
    key.left = std::int32_t(frame.box.left);
    key.top = std::int32_t(frame.box.top);
    key.right = std::int32_t(frame.box.right);
    key.bottom = std::int32_t(frame.box.bottom);
    key.hotX = mHotSpotX;
    key.hotY = mHotSpotY;
    // The full-screen form still asks for the normalised texture; on this window system
    // both forms show the same colour cursor.
    const CursorPool::Entry* entry = mPool.get(key, hardware);
    mCurrentEntry = entry;
    mCurrentTexture = entry ? entry->texture : TexturePtr();
    if (entry && entry->cursor)
    {
        entry->cursor->apply();
        Platform::ColourCursor::show(mVisible);
    }
}

void CursorManager::applySystemCursor()
{
    if (mCurrentEntry && mCurrentEntry->cursor)
        mCurrentEntry->cursor->apply();
}

void CursorManager::eventOccurred(const String& eventName, const NameValuePairList*)
{
    // The cursor is made again once the device is back.
    if (eventName == DEVICE_RESTORED && mHardwareCursor)
        mDirty = true;
}
} // namespace Ogre

#include <OgreRenderWindow.h>
#include <OgreRoot.h>

namespace Ogre
{
CursorFrameUpdater::~CursorFrameUpdater()
{
    if (mRenderSystem && Root::getSingletonPtr() && Root::getSingleton().getRenderSystem() == mRenderSystem)
        mRenderSystem->removeListener(&mCursors);
}

bool CursorFrameUpdater::frameStarted(const FrameEvent&)
{
    RenderSystem* system = Root::getSingleton().getRenderSystem();
    if (system != mRenderSystem)
    {
        // The old render system is gone or replaced; only the current one tells of events.
        if (system)
            system->addListener(&mCursors);
        mRenderSystem = system;
    }
    bool fullScreen = false;
    if (system)
    {
        RenderSystem::RenderTargetIterator targets = system->getRenderTargetIterator();
        while (targets.hasMoreElements())
        {
            RenderTarget* target = targets.getNext();
            if (auto* window = dynamic_cast<RenderWindow*>(target))
                if (window->isPrimary())
                    fullScreen = window->isFullScreen();
        }
    }
    mCursors.update(fullScreen);
    return true;
}
} // namespace Ogre
