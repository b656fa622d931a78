#pragma once
#include "engine/render/cursor/CursorPool.h"

#include <OgreController.h>
#include <OgreFrameListener.h>
#include <OgreRenderSystem.h>

#include <vector>

namespace Ogre
{
// The game's mouse cursor, still or animated: a list of frames, each a rectangle of an
// image, shown as a window-system colour cursor made by the cursor pool. Every render
// window update applies the current frame when it changed.
// One at a time: the instance registers itself once it is whole (OGRE's Singleton base would
// hand out a pointer to an object still being built).
class CursorManager : public RenderSystem::Listener
{
public:
    struct CursorTextureName
    {
        std::string textureName;
        Box box;
    };

    static const char* const DEVICE_RESTORED; // "DeviceRestored"
    static constexpr std::size_t DEFAULT_POOL_CAPACITY = 16;

    CursorManager();
    ~CursorManager() override;

    static CursorManager& getSingleton();
    static CursorManager* getSingletonPtr();

    void setCursor(const std::string& textureName, std::uint32_t left, std::uint32_t top, std::uint32_t right,
                   std::uint32_t bottom, std::uint32_t front = 0, std::uint32_t back = 1);
    // One frame a name, read in step; a box list shorter than the names gives the shorter
    // count (logged).
    void setCursorFrames(const std::vector<std::string>& names, const std::vector<Box>& boxes, Real duration);
    // Frames named base + "_" + i + extension ("hand.png" x 3: hand_0.png .. hand_2.png).
    void setCursorSequence(const std::string& imageName, std::uint32_t frameCount, Real duration, std::uint32_t left,
                           std::uint32_t top, std::uint32_t right, std::uint32_t bottom, std::uint32_t front = 0,
                           std::uint32_t back = 1);
    void setCursorVisible(bool visible);
    bool isCursorVisible() const { return mVisible; }
    // Throws InvalidParametersException past the frames.
    void setCurrentFrame(std::uint32_t frame);
    std::uint32_t getCurrentFrame() const { return mCurrentFrame; }
    void setHotSpot(std::int32_t x, std::int32_t y);
    // Applies the current frame when it changed; hardware: the window is full screen.
    void update(bool hardware);
    void eventOccurred(const String& eventName, const NameValuePairList* parameters = nullptr) override;
    // The display layer's re-application of the current cursor (no-op before the first).
    void applySystemCursor();

    const std::vector<CursorTextureName>& getFrames() const { return mFrames; }
    Real getDuration() const { return mDuration; }
    bool isDirty() const { return mDirty; }
    void markDirty() { mDirty = true; }
    bool isHardwareCursorInUse() const { return mHardwareCursor; }
    Controller<Real>* getController() const { return mController; }
    CursorPool& getPool() { return mPool; }
    const TexturePtr& getCurrentTexture() const { return mCurrentTexture; }
    const CursorPool::Entry* getCurrentEntry() const { return mCurrentEntry; }

    // Used by the controller value.
    void _setFrameFromController(std::uint32_t frame);

private:
    static CursorManager* s_instance;
    void refreshAnimation();
    void removeController();

    std::uint32_t mCurrentFrame = 0;
    Controller<Real>* mController = nullptr;
    Real mDuration = 0;
    std::vector<CursorTextureName> mFrames;
    bool mVisible = true;
    std::int32_t mHotSpotX = 0;
    std::int32_t mHotSpotY = 0;
    bool mDirty = false;
    CursorPool mPool;
    bool mHardwareCursor = false;
    TexturePtr mCurrentTexture;
    const CursorPool::Entry* mCurrentEntry = nullptr;
};
} // namespace Ogre

namespace Ogre
{
// Keeps the cursor manager on the root's current render system as its listener and
// applies the cursor once a frame, in the form of the primary window (full screen or not).
class CursorFrameUpdater : public FrameListener
{
public:
    explicit CursorFrameUpdater(CursorManager& cursors) : mCursors(cursors) {}
    ~CursorFrameUpdater() override;
    bool frameStarted(const FrameEvent& event) override;

private:
    CursorManager& mCursors;
    RenderSystem* mRenderSystem = nullptr;
};
} // namespace Ogre
