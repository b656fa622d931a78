#pragma once
#include "engine/scene2d/navigator/IScene2DNavigator.h"

#include <OgreFrameListener.h>

#include <deque>

namespace Ogre
{
class Scene2DNavigator : public IScene2DNavigator, public FrameListener
{
public:
    static const char* const FRAME_LISTENER_NAME; // "Scene2dNavigator"

    explicit Scene2DNavigator(IScene2D* scene) : mScene(scene) {}
    ~Scene2DNavigator() override;
    Scene2DNavigator(const Scene2DNavigator&) = delete;
    Scene2DNavigator& operator=(const Scene2DNavigator&) = delete;

    IScene2D* getScene() const override { return mScene; }
    void setLoadSize(const Vector2& size, bool update) override;
    void setViewSize(const Vector2& size, bool update) override;
    void setTarget(const Vector2& position, IScene2DProgress* progress) override;
    const Vector2& getLastTarget() const override { return mLastTarget; }
    const Vector2& getPosition() const override { return mPosition; }
    const Vector2& getViewSize() const override { return mViewSize; }
    const Vector2& getLoadSize() const override { return mLoadSize; }
    void setFlags(std::uint32_t flags) override { mFlags = flags; }
    std::uint32_t getFlags() const override { return mFlags; }
    void setFlag(std::uint32_t bits, bool on) override;
    bool hasFlag(std::uint32_t bits) const override { return (mFlags & bits) != 0; }
    const Vector2& getCurrentPosition() const override { return mPosition; }
    void setPosition(const Vector2& position, IScene2DProgress* progress) override;
    void setSpeed(Real speed) override { mSpeed = speed; }
    Real getSpeed() const override { return mSpeed; }
    void start() override;
    void stop() override;
    void setOffset(const Vector2& offset) override { mOffset = offset; }
    const Vector2& getOffset() const override { return mOffset; }
    void setupCamera(Camera* camera, const Vector2& pixel) override;

    bool frameStarted(const FrameEvent& event) override;
    // One frame at the given timer reading in milliseconds.
    void step(std::uint32_t nowMilliseconds);
    // Places the layers and cameras for the current position and loads around it.
    void update(IScene2DProgress* progress);

    const Vector2& getTarget() const { return mTarget; }
    const Vector2& getVelocity() const { return mVelocity; }
    bool isListening() const { return mListening; }
    // The frame interval of the last step, in seconds.
    Real getLastInterval() const { return mLastInterval; }

private:
    Vector2 clampTarget(const Vector2& world, const Vector2& viewSize) const;

    IScene2D* mScene;
    Vector2 mLoadSize = Vector2::ZERO;
    Vector2 mViewSize = Vector2::ZERO;
    std::uint32_t mFlags = NF_LOAD_LAYERS;
    Vector2 mLastTarget = Vector2::ZERO;
    Vector2 mPosition = Vector2::ZERO;
    Vector2 mTarget = Vector2::ZERO;
    Real mSpeed = 5.0f;
    bool mListening = false;
    std::deque<std::uint32_t> mFrameTimes;
    Real mTimeWindow = 0.5f;
    Vector2 mVelocity = Vector2::ZERO;
    std::deque<Real> mIntervals;
    Vector2 mOffset = Vector2::ZERO;
    Real mLastInterval = 0;
};
} // namespace Ogre
