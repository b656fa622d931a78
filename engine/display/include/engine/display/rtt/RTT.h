#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreColourValue.h>
#include <OgreMath.h>
#include <OgrePixelFormat.h>
#include <OgreTexture.h>

#include <cstdint>
#include <memory>

namespace Ogre
{
class RTTListener;

// A render-to-texture target: a render texture named after it ("_RTT"), its camera
// ("_camera") on a node of its own, one full viewport and a listener that draws the
// backgrounds. Subclasses fill the scene that is drawn.
class RTT
{
public:
    // The pixel formats callers pass, by their numbers.
    static constexpr int PIXEL_FORMAT_A8R8G8B8 = 12;
    static constexpr int PIXEL_FORMAT_R8G8B8A8 = 28;

    explicit RTT(const TOgreName& name);
    virtual ~RTT();
    RTT(const RTT&) = delete;
    RTT& operator=(const RTT&) = delete;

    // Ignored once set up and created. Sides are texture sizes (powers of two).
    virtual void setup(SceneManager* sceneManager, std::uint32_t width, std::uint32_t height, int pixelFormat,
                       const ColourValue& background, Real nearClip, Real farClip, const Radian& fovY,
                       Real aspectRatio);
    virtual void destroy();
    virtual void setAutoUpdate(bool autoUpdate);
    virtual bool isAutoUpdate() const { return mAutoUpdate; }
    virtual const TexturePtr& getTexture() const { return mTexture; }
    // Draws the target now when it exists.
    virtual void update();
    virtual const TOgreName& getName() const { return mName; }
    // Makes texture, camera and viewport once; false with a log line when the size is beyond
    // the render system's largest texture or the pixel format is unknown.
    virtual bool createRenderTarget();
    virtual void releaseRenderTarget();

    void addBackground(const TOgreName& textureName);
    void removeBackground(const TOgreName& textureName);
    void removeAllBackgrounds();

    // The client's size: aspect w / h; the texture takes the next powers of two and is made
    // again, keeping auto-update, when that changes.
    void resize(std::uint32_t width, std::uint32_t height);
    void setAspectRatio(Real aspect);
    Real getAspectRatio() const { return mAspectRatio; }
    // The camera takes the stored aspect ratio.
    void applyAspect();

    bool isSetUp() const { return mSetUp; }
    bool isCreated() const { return mCreated; }
    SceneManager* getSceneManager() const { return mSceneManager; }
    std::uint32_t getWidth() const { return mWidth; }
    std::uint32_t getHeight() const { return mHeight; }
    int getPixelFormat() const { return mPixelFormat; }
    Camera* getCamera() const { return mCamera; }
    Viewport* getViewport() const { return mViewport; }
    RenderTarget* getRenderTarget() const { return mRenderTarget; }
    RTTListener* getListener() const { return mListener.get(); }
    Real getNearClip() const { return mNearClip; }
    Real getFarClip() const { return mFarClip; }
    const Radian& getFovY() const { return mFovY; }

    // 0 and 1 give 1; a power of two stays itself.
    static std::uint32_t nextPowerOfTwo(std::uint32_t value);
    // PF_UNKNOWN for a number that is neither of the two.
    static PixelFormat toPixelFormat(int pixelFormat);

protected:
    void setListener(RTTListener* listener);

    TOgreName mName;
    bool mSetUp = false;
    bool mCreated = false;
    bool mAutoUpdate = false;
    SceneManager* mSceneManager = nullptr;
    std::uint32_t mWidth = 0;
    std::uint32_t mHeight = 0;
    int mPixelFormat = PIXEL_FORMAT_A8R8G8B8;
    ColourValue mBackground = ColourValue::Black;
    Real mNearClip = 0.1f;
    Real mFarClip = 100.0f;
    Radian mFovY{Degree(45)};
    Real mAspectRatio = 1.0f;
    TexturePtr mTexture;
    Viewport* mViewport = nullptr;
    Camera* mCamera = nullptr;
    RenderTarget* mRenderTarget = nullptr;
    std::unique_ptr<RTTListener> mListener;
};
} // namespace Ogre
